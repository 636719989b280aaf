#pragma once
// The body-sign divination window: one sign's fixed reading by the double-hour, with a
// note that maps the double-hours to clock hours. Modeless; every opening is a new window
// that frees itself on close.

#include <QDialog>
#include <QPoint>

#include <optional>

class QLabel;
class QTabWidget;

namespace lumora {

class BodySignWindow final : public QDialog {
    Q_OBJECT

public:
    explicit BodySignWindow(QWidget* parent = nullptr);
    ~BodySignWindow() override;

    QTabWidget* signPages; // one page per sign, its tab strip hidden
    QLabel* noteLabel;     // the double-hour note

    // Shows page `page` (0 to 6) and no other, not even by keyboard; for a number that is
    // no page, only the note.
    void showPage(int page);
    // Counts the windows opened so far, this one included: the order they cascade in.
    int opening() const;

    // Where the cascade this window stands in began, and where its column began.
    struct CascadePlace {
        QPoint origin;
        QPoint columnTop;
    };
    CascadePlace cascadePlace() const;
    void setCascadePlace(const CascadePlace& place);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onClosed();

    int opening_;
    std::optional<CascadePlace> cascadePlace_;
};

// The window opened last; cleared when any body-sign window closes.
extern BodySignWindow* lastBodySignWindow;

// Opens a new body-sign window captioned `title` on the sign's page, beside any open ones:
// a title bar's height below and right of the last of them, or atop a new column.
void ShowBodySignDivination(const QString& title, int page);

} // namespace lumora
