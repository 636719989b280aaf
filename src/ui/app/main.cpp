#include "ui/app/Application.h"
#include "ui/app/Artwork.h"
#include "ui/app/Unt_Main.h"
#include "ui/platform/LocaleSettings.h"
#include "ui/platform/WindowPlacement.h"

int main(int argc, char* argv[])
{
    lumora::Application app(argc, argv);
    app.setWindowIcon(lumora::applicationIcon());
    lumora::normalizeLocaleSettings(lumora::systemLocaleSettings());

    lumora::TFrmmain Frmmain;
    lumora::centreOnScreen(Frmmain);
    Frmmain.show();
    return app.exec();
}
