#pragma once

#include "draft/DraftSetup.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

// A new draft: its name, auction or snake, the teams' names in draft
// order, and the league's settings, each named and read as on the command
// line. It closes only on settings that make a draft.
class NewDraftDialog : public QDialog {
    Q_OBJECT

public:
    explicit NewDraftDialog(QWidget *parent = nullptr);

    QString name() const;
    const DraftSetup &setup() const { return m_setup; }

    void accept() override;

private:
    QStringList readSetup();

    QLineEdit *m_name;
    QComboBox *m_kind;
    QLineEdit *m_teamNames;
    std::vector<QLineEdit *> m_settings;   // one a league option
    QLabel *m_problems;
    DraftSetup m_setup;
};
