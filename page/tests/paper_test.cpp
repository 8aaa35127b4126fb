// The paper table and the orientation's conversions: what each program finds in the table, and
// that a code, a word or a size names one paper only.

#include <gtest/gtest.h>

#include <set>

#include "page/paper.h"
#include "testsupport/casename.h"

using namespace picturecraft::page;

namespace {

// Each row's size, code, word and caption must be unique across the table, and looking a row up by
// its code or by its size must return that same row.
TEST(PaperTable, EachPaperHasItsOwnSizeCodeWordAndCaption) {
    std::set<int> sizes, codes;
    std::set<QByteArray> words, captions;
    for (const Paper& paper : kPapers) {
        EXPECT_TRUE(sizes.insert(paper.pageSize).second) << paper.word;
        EXPECT_TRUE(codes.insert(paper.code).second) << paper.word;
        EXPECT_TRUE(words.insert(paper.word).second) << paper.word;
        EXPECT_TRUE(captions.insert(paper.caption).second) << paper.word;
        // A row whose offeredBy equals a default Programs() fails, and the message names the row's
        // word.
        EXPECT_FALSE(paper.offeredBy == Programs()) << paper.word << " is offered by no program";
        EXPECT_EQ(paperOfCode(paper.code), paper);
        EXPECT_EQ(paperOfSize(paper.pageSize), paper);
    }
    // Neither code 77 nor Tabloid is in the table, so both lookups must give nullopt rather than
    // some nearby paper.
    EXPECT_EQ(paperOfCode(77), std::nullopt);
    EXPECT_EQ(paperOfSize(QPageSize::Tabloid), std::nullopt);
}

struct OfferCase {
    const char* name;
    Program program;
    QByteArray words;  // in the dialog's order
};

class PapersOfferedTest : public testing::TestWithParam<OfferCase> {};

TEST_P(PapersOfferedTest, AreTheProgramsRowsInTheTablesOrder) {
    // The words are joined with "|", so one string comparison checks both which papers a program
    // offers and their order.
    EXPECT_EQ(paperWords(papersOfferedBy(GetParam().program), "|"), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Sheetout, PapersOfferedTest,
                         testing::Values(OfferCase{"Whirlfold", Program::Whirlfold,
                                                   "a4|b5|b4|a3|letter"},
                                         OfferCase{"Cubefold", Program::Cubefold, "a4|b5|letter"},
                                         OfferCase{"Twinlens", Program::Twinlens, "a4|b5|letter"}),
                         picturecraft::ByCaseName());

TEST(PaperTable, AWordNamesAPaperOnlyAmongThePapersGiven) {
    // Cubefold's list has no b4, so it shows that paperNamed searches only the papers passed to
    // it.
    const std::vector<Paper> cubefold = papersOfferedBy(Program::Cubefold);
    EXPECT_EQ(paperNamed("b5", cubefold), paperOfSize(QPageSize::JisB5));
    EXPECT_EQ(paperNamed("b4", cubefold), std::nullopt);
    // Matching is case-sensitive: "B5" finds nothing even though "b5" is in the list.
    EXPECT_EQ(paperNamed("B5", cubefold), std::nullopt) << "words are matched exactly";
    EXPECT_EQ(paperNamed("b4", papersOfferedBy(Program::Whirlfold)), paperOfSize(QPageSize::JisB4));
}

// The codes map both ways: 1 is portrait and 2 is landscape. Any other code, such as 0 or 3, gives
// nullopt.
TEST(PaperOrientation, IsTheWindowsCodeOneForPortraitTwoForLandscape) {
    EXPECT_EQ(orientationCode(PaperOrientation::Portrait), 1);
    EXPECT_EQ(orientationCode(PaperOrientation::Landscape), 2);
    EXPECT_EQ(orientationOfCode(1), PaperOrientation::Portrait);
    EXPECT_EQ(orientationOfCode(2), PaperOrientation::Landscape);
    EXPECT_EQ(orientationOfCode(0), std::nullopt);
    EXPECT_EQ(orientationOfCode(3), std::nullopt);
    EXPECT_EQ(pageLayoutOrientation(PaperOrientation::Portrait), QPageLayout::Portrait);
    EXPECT_EQ(pageLayoutOrientation(PaperOrientation::Landscape), QPageLayout::Landscape);
}

}  // namespace
