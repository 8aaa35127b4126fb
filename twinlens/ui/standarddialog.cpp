/*
 * Names the dialog object after its form control and remembers each set-up it shows before asking
 * the Platform for a file.
 */
#include "twinlens/ui/standarddialog.h"

namespace picturecraft::twinlens {

StandardDialog::StandardDialog(const QString& name, Platform& platform, QObject* parent)
    : QObject(parent), platform_(platform) {
    setObjectName(name);
}

std::optional<QString> StandardDialog::showOpen(const FileDialogSetup& setup) {
    setup_ = setup;
    return platform_.askOpenFile(setup_);
}

}  // namespace picturecraft::twinlens
