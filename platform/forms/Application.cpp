/*
 * Keeps one Application that owns every screen, a stack of the visible ones with the top last, and
 * the active one, and runs each screen handler through guard, which shows a failure's text instead
 * of letting it escape. show and close keep the stack and the active screen in step: showing
 * raises a screen to the top and activates it, closing drops it and activates the screen beneath,
 * and closing the main screen ends the program. windowActivated follows the window system, and is
 * ignored while the program ends.
 */
#include "platform/forms/Application.h"

#include "platform/Guarded.h"
#include "platform/forms/TForm.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>

Application &Application::instance()
{
    static Application application;
    return application;
}

void Application::showMessage(const QString &text)
{
    if (m_messages)
        return m_messages(text);
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok, m_active);
    box.exec();
}

bool Application::guard(const std::function<void()> &handler)
{
    return runGuarded(handler, [this](const QString &text) { showMessage(text); });
}

Application::~Application() = default;

void Application::adopt(std::unique_ptr<TForm> form)
{
    TForm *adopted = form.get();
    m_forms.push_back(std::move(form));
    // The screen is owned before FormCreate runs, so its creation handler can already find it
    // through form() or forms(); a failure there is shown and the screen stays.
    guard([adopted] { adopted->FormCreate(); });
}

QList<TForm *> Application::forms() const
{
    QList<TForm *> forms;
    for (const auto &form : m_forms)
        forms.append(form.get());
    return forms;
}

TForm *Application::form(const QString &instanceName) const
{
    for (const auto &form : m_forms)
        if (form->objectName() == instanceName)
            return form.get();
    return nullptr;
}

void Application::destroyForms()
{
    m_stack.clear();
    m_active = nullptr;
    // Last created first, each out of the set before it goes.
    while (!m_forms.empty()) {
        std::unique_ptr<TForm> form = std::move(m_forms.back());
        m_forms.pop_back();
    }
    // Cleared so that endProgram runs the end steps again for screens added later, as in a test's
    // next run.
    m_ending = false;
}

QList<TForm *> Application::stack() const { return m_stack; }

void Application::raiseInStack(TForm *form)
{
    m_stack.removeAll(form);
    m_stack.append(form);
}

void Application::show(TForm *form)
{
    if (!form->isVisible()) {
        if (form->placement() == TForm::Placement::Maximized) {
            // A window still maximized from its last showing keeps the
            // desktop's size: moving it would shrink it to its restored place.
            if (!form->isMaximized())
                form->placeAtDesign();
            form->showMaximized();
        } else {
            form->placeAtDesign();
            form->show();
        }
    } else if (form->isMinimized()) {
        // Only the minimized bit is cleared, so a screen that was maximized comes back maximized.
        form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
    }
    form->raise();
    form->activateWindow();
    raiseInStack(form);
    // Activation is part of being shown: it has run when show returns.
    if (m_active != form)
        activate(form);
}

void Application::close(TForm *form)
{
    if (form == mainForm())
        return endProgram();
    form->hide();
    m_stack.removeAll(form);
    // Closing a screen that is not the active one leaves the active screen as it is.
    if (m_active != form || m_stack.isEmpty())
        return;
    // The screen beneath comes back into view and becomes the active one.
    TForm *uncovered = m_stack.last();
    uncovered->raise();
    uncovered->activateWindow();
    activate(uncovered);
}

void Application::windowActivated(TForm *form)
{
    const auto isForm = [form](const std::unique_ptr<TForm> &own) { return own.get() == form; };
    // Activations of windows not owned here, or arriving while the screens are hidden at the end,
    // are dropped.
    if (m_ending || std::none_of(m_forms.begin(), m_forms.end(), isForm))
        return;
    raiseInStack(form);
    if (m_active != form)
        activate(form);
}

void Application::activate(TForm *form)
{
    m_active = form;
    guard([form] { form->FormActivate(); });
}

void Application::endProgram()
{
    // A second call returns at once, so each screen's end steps run only once per ending.
    if (m_ending)
        return;
    m_ending = true;
    for (const auto &form : m_forms)
        guard([&form] { form->ProgramEnding(); });
    for (const auto &form : m_forms)
        form->hide();
    QCoreApplication::exit(0);
}
