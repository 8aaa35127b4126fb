// `picturecraft whirlfold`: Whirlfold's sheet from four picture files, without a window.

#include "subcommand.h"
#include "whirlfold/core/sheetjob.h"

namespace picturecraft::cli {
namespace {

const SubcommandRegistration kWhirlfold(
    QStringLiteral("whirlfold"),
    Subcommand{QStringLiteral("the ring-of-tetrahedra sheet from four pictures"),
               whirlfold::SheetJobUsage(), [](const QByteArrayList& args, QIODevice& err) {
                   return whirlfold::RunSheetJobCommand(args, err);
               }});

}  // namespace
}  // namespace picturecraft::cli
