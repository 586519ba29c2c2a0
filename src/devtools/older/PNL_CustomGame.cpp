/*
 * Polls for online matches once a second while the panel is enabled, and rebuilds the list of
 * entries from each answer. FindMatchs only sends the request; the answer comes back through the
 * network manager's delegate to HandleList, which clears the list and fills it again. Each entry
 * keeps the id and password flag of its match, and a click on a protected one opens a password
 * panel that the entry itself must remove later.
 */
#include "devtools/older/PNL_CustomGame.h"

#include "framework/utilities/Utils.h"
#include "match/network/TG_NetworkManager.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/draw/Image.h"
#include "platform/engine/draw/Text.h"

namespace tg
{
namespace
{

constexpr const char* CANNOT_JOIN = "NOT IMPLEMENTED - SIGNATURE DE LA FONCTION JoinOnlineGame A CHANGEE";

// An attribute that is off stays visible, grey and at half opacity, instead of being hidden.
void ShowAttribute(Image& p_image, bool p_on)
{
    p_image.m_grey = !p_on;
    p_image.m_color = Color::White().WithAlpha(p_on ? 1 : 0.5f);
}

} // namespace

void PNL_PasswordGameJoin::Init(std::string p_name, std::uint64_t p_networkID)
{
    m_matchName = std::move(p_name);
    m_networkID = p_networkID;
}

void PNL_PasswordGameJoin::JoinOnlineMatch()
{
    if (!m_pwdInput->text().empty())
        Trace::TLogError("PNL_PasswordGameJoin", CANNOT_JOIN);
}

void InternetGameView::InitGameView(const MatchInfoSnapshot& p_match, const GameManager::MatchAttributes& p_attributes)
{
    m_networkID = p_match.networkId;
    m_hasPwd = p_attributes.hasPassword;

    // The entries of the previous list are still there until the end of the frame.
    const auto siblings = node().Parent()->Children();
    // Only the live siblings before this entry count, so old entries awaiting destruction do not
    // shift the striping. With three doomed entries and one live one in front, the row is 1, which
    // is odd, and the background shows.
    const auto before = siblings.begin() + node().SiblingIndex();
    const auto row = std::count_if(siblings.begin(), before, [](const Node* p_node) { return !p_node->IsDoomed(); });
    m_imageGamePanel->SetEnabled(row % 2 == 1);
    m_matchName->SetLiteral(p_attributes.displayName);
    m_players->SetText(
        Format("<size={0}>{1}</size> / {2}", BIGSIZE_CURRENTPLAYERS_FONT, p_match.currentSize, p_match.maxSize));
    m_lock->SetEnabled(m_hasPwd);
    ShowAttribute(*m_chieftains, p_attributes.chieftains);
    ShowAttribute(*m_harbors, p_attributes.harbors);
    ShowAttribute(*m_random, p_attributes.randomMonuments);
    node().SetActive(true);
}

void InternetGameView::OnClick()
{
    if (!m_hasPwd)
        return Trace::TLogError("InternetGameView", CANNOT_JOIN);
    m_pnlPassword = Instantiate<PNL_PasswordGameJoin>(m_panelPassword, *node().Parent()->Parent()->Parent()->Parent());
    m_pnlPassword->Init(m_matchName->text(), m_networkID);
}

void InternetGameView::OnDisable()
{
    // The password panel hangs under a distant ancestor and would outlive the entry if it were not
    // destroyed here. The reference is empty when none was opened.
    if (m_pnlPassword)
        m_pnlPassword->DestroyThis();
}

void PNL_CustomGame::OnEnable()
{
    // Added before the routine starts, so that the answer to the very first request already finds
    // its handler.
    TG_NetworkManager::Instance()->OnListOnlineMatchsInDomainDelegate.Add(this, &PNL_CustomGame::HandleList);
    m_refresh = StartRoutine(Refresh());
}

void PNL_CustomGame::OnDisable()
{
    // Tested first, because this may run while the application quits, when there may be no
    // instance to ask.
    if (TG_NetworkManager::Instancied())
        TG_NetworkManager::Instance()->OnListOnlineMatchsInDomainDelegate.RemoveAll(this);
    m_refresh.Stop();
}

Routine PNL_CustomGame::Refresh()
{
    // Has no end of its own: OnDisable stops it through the handle.
    while (true)
    {
        FindMatchs();
        co_await Seconds{1};
    }
}

void PNL_CustomGame::FindMatchs()
{
    const int domain = GameManager::Instance()->MatchConfig().MatchDomain();
    TG_NetworkManager::Instance()->FindOnlineGames(m_maxGamesToFound, domain, true);
}

void PNL_CustomGame::HandleList(bool p_success, const std::string&, const std::vector<MatchInfoSnapshot>& p_matches,
                                int)
{
    // The old entries go before the result is looked at, so a failed request leaves an empty list.
    TransformExtension::DestroyChildren(m_ListMatchParent.Get());
    if (!p_success)
        return;
    // A match whose name yields no attributes gets no entry.
    for (const MatchInfoSnapshot& match : p_matches)
        if (const auto attributes = GameManager::ExtractCustomizedMatchAttributes(match.name))
            Instantiate<InternetGameView>(m_GameViewTemplate, *m_ListMatchParent).InitGameView(match, *attributes);
}

} // namespace tg
