#include "ui/app/Application.h"

#include "core/almanac/DayNotes.h"
#include "core/data/ApplicationIdentity.h"
#include "ui/calendar/PerpetualCalendarWindow.h"

#include "ui/forms/FormFonts.h"
#include "ui/forms/FrameCachingStyle.h"
#include "ui/platform/Platform.h"

#include <exception>

namespace lumora {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationIdentity();
    setApplicationDisplayName(QStringLiteral("Lumora"));
    setDesktopFileName(QStringLiteral(LUMORA_APP_ID));
    setStyle(new FrameCachingStyle);
    installFormFaceSubstitutes();
    setFont(defaultFormFont());
    setDayNotesReader(&queryDayNotes);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        platform().showError(QString::fromStdString(error.what()));
    } catch (...) {
        platform().showError(QStringLiteral("发生未知错误"));
    }
    return false;
}

} // namespace lumora
