// The yardstick for Lumora's start-up: a bare Qt 6 Widgets window showing one Chinese label,
// started the same way on the same display.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("黄道吉日"));
    label.show();
    return app.exec();
}
