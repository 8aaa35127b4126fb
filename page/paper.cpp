/*
 * Answers lookups against the kPapers table and converts orientations. Papers can be found by the
 * program that offers them, by page size or printer code (the first matching row), or by
 * command-line word within a list the caller supplies. PaperOrientation converts to the Windows
 * codes 1 and 2 and back, and to Qt's page orientation.
 */
#include "page/paper.h"

#include <QByteArrayList>

namespace picturecraft::page {

namespace {

constexpr int kPortraitCode = 1;
constexpr int kLandscapeCode = 2;

template <typename Matches>
std::optional<Paper> firstPaper(Matches matches) {
    // Rows are searched in table order, so if two rows shared a size or code, only the earlier one
    // could ever be returned.
    for (const Paper& paper : kPapers)
        if (matches(paper)) return paper;
    return std::nullopt;
}

}  // namespace

std::vector<Paper> papersOfferedBy(Program program) {
    std::vector<Paper> papers;
    for (const Paper& paper : kPapers)
        if (paper.offeredBy.testFlag(program)) papers.push_back(paper);
    return papers;
}

std::optional<Paper> paperOfSize(QPageSize::PageSizeId pageSize) {
    return firstPaper([pageSize](const Paper& paper) { return paper.pageSize == pageSize; });
}

std::optional<Paper> paperOfCode(int code) {
    return firstPaper([code](const Paper& paper) { return paper.code == code; });
}

std::optional<Paper> paperNamed(const QByteArray& word, const std::vector<Paper>& papers) {
    // The word must match exactly, case included; the search covers only the given list, usually
    // papersOfferedBy for one program.
    for (const Paper& paper : papers)
        if (word == paper.word) return paper;
    return std::nullopt;
}

QByteArray paperWords(const std::vector<Paper>& papers, const char* separator) {
    QByteArrayList words;
    for (const Paper& paper : papers) words << paper.word;
    // An empty list gives an empty byte array.
    return words.join(separator);
}

int orientationCode(PaperOrientation orientation) {
    // Every value other than Portrait maps to the landscape code.
    return orientation == PaperOrientation::Portrait ? kPortraitCode : kLandscapeCode;
}

std::optional<PaperOrientation> orientationOfCode(int code) {
    if (code == kPortraitCode) return PaperOrientation::Portrait;
    if (code == kLandscapeCode) return PaperOrientation::Landscape;
    // Any code other than 1 or 2 has no orientation.
    return std::nullopt;
}

QPageLayout::Orientation pageLayoutOrientation(PaperOrientation orientation) {
    return orientation == PaperOrientation::Portrait ? QPageLayout::Portrait
                                                     : QPageLayout::Landscape;
}

}  // namespace picturecraft::page
