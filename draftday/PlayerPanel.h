#pragma once

#include "draft/PlayerSeasons.h"

#include <QTextBrowser>

#include <memory>

class DraftSession;

// The selected player as the tables tell him: his four seasons and his
// outlook for 1998, beside his projection and price in this draft.
class PlayerPanel : public QTextBrowser {
    Q_OBJECT

public:
    explicit PlayerPanel(QWidget *parent = nullptr);
    ~PlayerPanel() override;

    void setSession(DraftSession *session);
    void showPlayer(int player);   // -1 for none

private:
    QString seasonsTable(const PlayerSeasons &seasons) const;

    DraftSession *m_session = nullptr;
    std::unique_ptr<PlayerSeasons::Reader> m_reader;
    int m_player = -1;
};
