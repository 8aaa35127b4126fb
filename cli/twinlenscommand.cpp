// picturecraft twinlens: the anaglyph without a window (the workflow lives in twinlens_core).

#include "subcommand.h"
#include "twinlens/core/commandline.h"

namespace picturecraft::cli {

namespace {

const SubcommandRegistration kTwinlens(QStringLiteral("twinlens"),
                                       Subcommand{twinlens::CommandSummary(),
                                                  twinlens::CommandUsage(),
                                                  [](const QByteArrayList& args, QIODevice& err) {
                                                      return twinlens::RunCommandLine(args, err);
                                                  }});

}  // namespace

}  // namespace picturecraft::cli
