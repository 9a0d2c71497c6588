#pragma once
#include "files/ConvertePreferenze.h"
#include "online/AutoUpdate.h"
#include "online/NewsPage.h"
#include "shell/StartupCollaborators.h"

#include <utility>

// The start-up's once-per-start services: the migration of the previous version's settings, the
// update check and the news page.
class OnlineStartup : public OnlineServices, public SettingsMigration
{
public:
    // updateAddress, when not empty, stands for the address the start-up names.
    OnlineStartup(MigrationTargets migration, AutoUpdate& update, NewsPage& news, QString updateAddress = {})
        : m_migration(migration),
          m_update(update),
          m_news(news),
          m_updateAddress(std::move(updateAddress))
    {}

    bool ConvertePreferenze() override { return ::ConvertePreferenze(m_migration); }
    void Update(const QString& address, const QString& question) override
    {
        m_update.Update(m_updateAddress.isEmpty() ? address : m_updateAddress, question);
    }
    void ShowNews() override { m_news.ShowNews(); }

private:
    MigrationTargets m_migration;
    AutoUpdate& m_update;
    NewsPage& m_news;
    QString m_updateAddress;
};
