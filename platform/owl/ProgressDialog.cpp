/*
 * Runs a long work step by step, behind a modal progress dialog or, when the interaction seam is
 * scripted, without one. The function given to AskNumber does the interactive run and answers
 * whether it finished or was cancelled; in the scripted case the steps run after the answer.
 */
#include "platform/owl/ProgressDialog.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

namespace {

// A shorter work gives no dialog at all.
constexpr int DelaiAffichage = 300;

} // namespace

bool RunWithProgress(TWindow* owner, const char* text, const char* caption, const std::function<bool()>& step,
                     const std::function<int()>& percent) {
    const TInteractionSeam::TRecord request{"Progress", text ? text : "", caption ? caption : "", 0};
    const int answer = TInteractionSeam::AskNumber(request, IDOK, [&] {
        QProgressDialog dialog(QString::fromUtf8(text ? text : ""), QStringLiteral("Annuler"), 0, 100,
                               TInteractionSeam::OwnerWidget(owner));
        dialog.setWindowTitle(QString::fromUtf8(caption ? caption : ""));
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setMinimumDuration(DelaiAffichage);
        dialog.setAutoClose(false);
        dialog.setAutoReset(false);
        dialog.setValue(0);
        while (step()) {
            // Held at 99 at most, the bar cannot look finished while steps remain.
            dialog.setValue(std::clamp(percent(), 0, 99));
            // Input held back here is not lost: Qt delivers it once events are processed without
            // this flag.
            QCoreApplication::processEvents(dialog.isVisible() ? QEventLoop::AllEvents
                                                               : QEventLoop::ExcludeUserInputEvents);
            // Looked at only after a step that left more to do, so a work whose last step has
            // ended counts as finished.
            if (dialog.wasCanceled())
                return IDCANCEL;
        }
        return IDOK;
    });
    if (!TInteractionSeam::IsScripted())
        return answer == IDOK;
    if (answer == IDCANCEL) {
        step();
        return false;
    }
    while (step()) {
    }
    return true;
}
