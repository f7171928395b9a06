#pragma once

#include "draft/LeagueSettings.h"

#include <QWidget>

class DraftSession;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Where a pick is entered: the player chosen on the board, the team, the
// price, whether he is a keeper, and the button that records him. Enter
// moves from the team to the price, and records from the price. A refusal
// stays on show until the next pick.
class PickBar : public QWidget {
    Q_OBJECT

public:
    explicit PickBar(QWidget *parent = nullptr);

    void setSession(DraftSession *session);
    void setPlayer(int player);   // -1 for none
    int player() const { return m_player; }

    // Puts the keyboard in the team box, for the next step of a pick.
    void beginEntry();
    void showRefusal(const QString &reason);
    void showDone(const QString &text);

    QComboBox *teamBox() const { return m_team; }
    QSpinBox *priceBox() const { return m_price; }
    QCheckBox *keeperBox() const { return m_keeper; }
    QLabel *messageLabel() const { return m_message; }

signals:
    // The user asked to record the pick as entered.
    void recordRequested(int player, int team, Cents price, bool keeper);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void draftChanged();
    void enablePrice();
    void requestRecord();
    void showMessage(const QString &text, bool refusal);

    DraftSession *m_session = nullptr;
    int m_player = -1;
    QLabel *m_playerName;
    QComboBox *m_team;
    QSpinBox *m_price;
    QCheckBox *m_keeper;
    QPushButton *m_record;
    QLabel *m_message;
};
