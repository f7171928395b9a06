/*
 * A dialog for the name, kind, team names and league settings of a new draft. It offers one line
 * edit per entry of leagueOptions(), prefilled from a default LeagueSettings. accept() runs
 * readSetup, shows any problems in the red label and stays open until there are none. On success
 * m_setup holds the built setup, so the caller reads name() and setup() only after the dialog is
 * Accepted.
 */
#include "draftday/NewDraftDialog.h"

#include "draft/DraftFolder.h"
#include "draft/LeagueOptions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

NewDraftDialog::NewDraftDialog(QWidget *parent)
    : QDialog(parent), m_name(new QLineEdit(this)), m_kind(new QComboBox(this)), m_teamNames(new QLineEdit(this)),
      m_problems(new QLabel(this))
{
    setWindowTitle(QStringLiteral("New Draft"));
    m_name->setObjectName("DraftName");
    m_kind->setObjectName("DraftKind");
    m_teamNames->setObjectName("TeamNames");
    m_kind->addItems({QStringLiteral("Auction"), QStringLiteral("Snake draft")});
    m_teamNames->setPlaceholderText(QStringLiteral("Team 1, Team 2, ... (in draft order)"));
    m_problems->setStyleSheet(QStringLiteral("color: #b00020"));
    m_problems->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), m_name);
    form->addRow(QStringLiteral("&Kind:"), m_kind);
    form->addRow(QStringLiteral("Team &names:"), m_teamNames);
    const LeagueSettings standard;
    for (const LeagueOption &option : leagueOptions()) {
        auto *edit = new QLineEdit(option.show(standard), this);
        edit->setObjectName(option.name);
        edit->setAccessibleName(option.name);
        edit->setToolTip(option.description);
        form->addRow(option.name + ':', edit);
        // m_settings[i] belongs to leagueOptions()[i]; readSetup pairs them by that index.
        m_settings.push_back(edit);
    }
    // Accessible names come from the form labels: "Team &names:" loses the "&" and its last
    // character, giving "Team names".
    for (QWidget *field :
         {static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_kind), static_cast<QWidget *>(m_teamNames)})
        field->setAccessibleName(static_cast<QLabel *>(form->labelForField(field))->text().remove('&').chopped(1));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &NewDraftDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NewDraftDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_problems);
    layout->addWidget(buttons);
}

// Trimmed here so the name checked in readSetup is the same one the caller creates.
QString NewDraftDialog::name() const { return m_name->text().trimmed(); }

// Problems with the name and the settings are gathered so that all are shown at once. Only when
// there are none is the setup built: combo index 1 is "Snake draft", matching the order of the
// items added. An empty team-names field keeps the standard setup's names. A team-names problem is
// returned on its own.
QStringList NewDraftDialog::readSetup()
{
    QStringList problems;
    if (const QString problem = DraftFolder::nameProblem(name()); !problem.isEmpty())
        problems << QStringLiteral("Name: %1").arg(problem);
    LeagueSettings league;
    for (std::size_t i = 0; i < m_settings.size(); ++i) {
        const LeagueOption &option = leagueOptions()[i];
        if (const QString reason = option.read(league, m_settings[i]->text()); !reason.isEmpty())
            problems << QStringLiteral("%1: %2").arg(option.name, reason);
    }
    if (!problems.isEmpty())
        return problems;
    m_setup = DraftSetup::standard(league, m_kind->currentIndex() == 1 ? DraftKind::Snake : DraftKind::Auction);
    if (!m_teamNames->text().trimmed().isEmpty())
        if (const QString reason = m_setup.nameTeams(m_teamNames->text()); !reason.isEmpty())
            return {QStringLiteral("Team names: %1").arg(reason)};
    return m_setup.problems();
}

void NewDraftDialog::accept()
{
    const QStringList problems = readSetup();
    // An empty list joins to an empty string, which clears earlier problems.
    m_problems->setText(problems.join('\n'));
    if (problems.isEmpty())
        QDialog::accept();
}
