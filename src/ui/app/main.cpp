#include "ui/app/Application.h"
#include "ui/app/Artwork.h"
#include "ui/app/MainWindow.h"
#include "ui/platform/LocaleSettings.h"
#include "ui/platform/WindowPlacement.h"

int main(int argc, char* argv[])
{
    lumora::Application app(argc, argv);
    app.setWindowIcon(lumora::applicationIcon());
    lumora::normalizeLocaleSettings(lumora::systemLocaleSettings());

    lumora::MainWindow mainWindow;
    lumora::centreOnScreen(mainWindow);
    mainWindow.show();
    return app.exec();
}
