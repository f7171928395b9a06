#pragma once

#include <QObject>

// Ends the event loop right after a window is first painted, so that start-up
// can be measured as a whole process: from exec to the first picture on the
// screen. Asked for with QUILLOMET_EXIT_AFTER_FIRST_PAINT=1.
class QuitAfterFirstPaint : public QObject {
public:
    // Watches the window when the environment asks for it; does nothing
    // otherwise.
    static void watchIfAsked(QObject *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
