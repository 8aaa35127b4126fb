/*
 * Builds the sheet profiles of the three programs from shared pieces: two save-dialog setups, two
 * sets of message wordings, and the paper code used for sizes beyond the offered ones. Each
 * profile function fills every field afresh and returns it by value. profileFor picks a profile by
 * Variant, and each adapter below it builds the whole profile on every call, only to read one
 * field or to pass it on to the overload that takes a profile.
 */
#include "programprofiles.h"

#include "sheetout.h"

namespace picturecraft::sheetout {

namespace {

// Ask before replacing a file and report Cancel as such.
FileDialogSetup askingSave() {
    // The filter offers bitmaps only, with its single entry chosen and no name filled in.
    FileDialogSetup setup;
    setup.filter = QStringLiteral("(*.bmp)|*.bmp");
    setup.filterIndex = 0;
    setup.fileName = QString();
    setup.askOverwrite = true;
    setup.cancelIsFailure = true;
    return setup;
}

// Replace without asking; Cancel comes back as an empty name.
FileDialogSetup plainSave() {
    // Starts from askingSave, so both setups share the filter, index and empty name; only the two
    // flags differ.
    FileDialogSetup setup = askingSave();
    setup.askOverwrite = false;
    setup.cancelIsFailure = false;
    return setup;
}

// Plain hiragana, for children.
MessageVoice hiraganaVoice() {
    // The five texts fill MessageVoice in its member order, so both voices list open failure, not
    // a picture, broken file, too big and save failure in that same order.
    return {QStringLiteral("ファイルをひらけませんでした："),
            QStringLiteral("絵のファイルではありません："),
            QStringLiteral("ファイルがこわれています："),
            QStringLiteral("絵が大きすぎてひらけません："),
            QStringLiteral("ほぞんできませんでした：")};
}

MessageVoice kanjiVoice() {
    return {QStringLiteral("ファイルを開けませんでした："),
            QStringLiteral("絵のファイルではありません："),
            QStringLiteral("ファイルが壊れています："),
            QStringLiteral("絵が大きすぎて開けません："), QStringLiteral("保存できませんでした：")};
}

// JIS B5 for any index beyond A4 and B5.
constexpr int kJisB5Code = 13;

}  // namespace

SheetProfile whirlfoldProfile() {
    SheetProfile profile;
    profile.programName = QStringLiteral("Whirlfold");
    // Four sizes are offered and there is no code for an index beyond them; the starting paper is
    // size index 2 of that list.
    profile.offeredSizes = 4;
    profile.codeBeyondOffered = std::nullopt;
    profile.startingPaper = {2, 0};
    profile.placement = PagePlacement::AcrossTheWidth;
    profile.busyWhilePrinting = false;
    profile.saveDialog = askingSave();
    profile.voice = hiraganaVoice();
    return profile;
}

SheetProfile cubefoldProfile() {
    SheetProfile profile;
    profile.programName = QStringLiteral("Cubefold");
    profile.offeredSizes = 2;
    // Only two sizes are offered, and any stored size index past them prints on paper code 13,
    // which the profile calls JIS B5.
    profile.codeBeyondOffered = kJisB5Code;
    profile.startingPaper = {0, 0};
    profile.placement = PagePlacement::AcrossTheWidth;
    profile.busyWhilePrinting = false;
    profile.saveDialog = askingSave();
    profile.voice = kanjiVoice();
    return profile;
}

SheetProfile twinlensProfile() {
    SheetProfile profile;
    profile.programName = QStringLiteral("Twinlens");
    profile.offeredSizes = 2;
    profile.codeBeyondOffered = kJisB5Code;
    profile.startingPaper = {0, 0};
    // Twinlens differs from Cubefold only in placement, the busy pointer while printing, and the
    // save setup that replaces a file without asking.
    profile.placement = PagePlacement::FittedAndCentred;
    profile.busyWhilePrinting = true;
    profile.saveDialog = plainSave();
    profile.voice = kanjiVoice();
    return profile;
}

SheetProfile profileFor(Variant variant) {
    switch (variant) {
        case Variant::Whirlfold:
            return whirlfoldProfile();
        case Variant::Cubefold:
            return cubefoldProfile();
        case Variant::Twinlens:
            return twinlensProfile();
    }
    // Reached only for a value outside the three enumerators; it returns a default-built profile.
    return {};
}

// The whole profile is built just to read its name.
QString programName(Variant variant) {
    return profileFor(variant).programName;
}

QString openFailedText(Variant variant, PictureProblem problem, const QString& path) {
    return openFailedText(profileFor(variant), problem, path);
}

PaperSettings startingPaperSettings(Variant variant) {
    return profileFor(variant).startingPaper;
}

std::optional<int> paperCodeFor(Variant variant, std::int16_t paperSize) {
    return paperCodeFor(profileFor(variant), paperSize);
}

}  // namespace picturecraft::sheetout
