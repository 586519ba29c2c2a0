// A libFuzzer target for what a host takes from a seated client, and what a client takes from its host.

#include "common/WindowlessMatch.h"
#include "framework/Framework.h"
#include "match/network/TG_NetworkManager.h"
#include "platform/engine/core/Diagnostics.h"
#include "rules/database/S_DataBase.h"
#include "rules/state/Invariants.h"
#include "rules/state/WireForms.h"
#include "support/ScriptedTransport.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

namespace tg
{
namespace
{

constexpr LinkId LINK = 1;
constexpr int PLAYERS = 3;
constexpr int ALL_EXTENSIONS = 7;
constexpr int MAX_MOVES = 40;

// SendNonsense draws from these for both sides, so the list mixes what hosts send with what
// clients send.
constexpr MessageType MESSAGE_TYPES[] = {MsgType::ObjectDestroy, MsgType::Rpc,        MsgType::ObjectSpawn,
                                         MsgType::Command,       MsgType::UpdateVars, MsgType::SyncList,
                                         MsgType::PeerList,      MsgType::Authority,  MsgType::Dismissed,
                                         MsgType::Ready,         MsgType::AddPlayer,  MsgType::ReconnectPlayer,
                                         TG_MsgType::HostLeave};

// SendCommand follows these with a well-formed CardAction, and OTHER_COMMANDS with up to six loose
// bytes.
constexpr std::uint32_t CARD_COMMANDS[] = {0xfea9fd21, 0x47eb3657, 0x6d111274, 0xe3f97fea};
constexpr std::uint32_t OTHER_COMMANDS[] = {0xbf5f6594, 0xc42b8914, 0xe717bef1, 0xfa8f19e7, 0x0c81e7be, 0xbd5bde6e};

// The length comes from the input as well, and 0 is possible. When the input runs short, fewer
// bytes come back.
Packet SomeBytes(FuzzedDataProvider& p_input, std::size_t p_most)
{
    return p_input.ConsumeBytes<std::uint8_t>(p_input.ConsumeIntegralInRange<std::size_t>(0, p_most));
}

// Holds one engine for all inputs. The constructor plays a match to record what a host sends;
// after that, Run takes one input and plays either a host with a made-up client or a client with a
// made-up host. Both begin with Reset, which leaves the last game, and m_wire stands in for the
// network on either side.
class Fuzzer
{
public:
    Fuzzer()
    {
        const auto silent = std::make_shared<TraceConfig>();
        silent->enableLog = false;
        Trace::Configure(silent);
        S_DataBase::Instance()->LoadDatabase();
        NetworkManager& network = *TG_NetworkManager::Instance();
        // Both hooks must be set before RecordAMatch, which already hosts a match. They reach
        // m_wire through this, so they still hold after Reset has assigned it a new value.
        network.m_listen = [this](int&) { return m_wire.Open(); };
        network.m_connect = [this](const std::string&, int) { return m_wire.Open(); };
        WindowlessMatch::RegisterScenes(
            [](NetworkGameController& p_controller) { p_controller.m_hostSeatType = PlayerType::IA; });
        RecordAMatch();
    }

    void Run(FuzzedDataProvider p_input)
    {
        if (p_input.ConsumeBool())
            AttackHost(p_input);
        else
            AttackClient(p_input);
    }

private:
    // Static because it runs while m_engine is being constructed. The process id keeps parallel
    // fuzzers out of each other's folders, and the removal clears what an earlier process with the
    // same id left.
    static std::filesystem::path MakeDataFolder()
    {
        const auto folder = std::filesystem::temp_directory_path() / Format("tollgard-fuzz-{0}", getpid());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }

    void Frames(int p_count)
    {
        for (int i = 0; i < p_count; ++i)
        {
            m_clock->Advance(1.0 / 60);
            m_engine.Frame();
        }
    }

    void Reset()
    {
        // The old game gets its frames to wind up while its wire still holds its state. Seeding
        // comes last, so that random numbers drawn in those frames do not shift the ones the new
        // run gets.
        GameManager::Instance()->LeaveGame();
        Frames(4);
        m_wire = {};
        Random::Seed(1);
    }

    TG_Player& HostWithAGuest()
    {
        Reset();
        WindowlessMatch::Host(PLAYERS, ALL_EXTENSIONS, 1);
        Frames(5);
        // The id "guest" in the message below is the one looked up at the end. The result is
        // dereferenced, so the player must have been added within that one frame.
        m_wire.Connect(LINK, "guest");
        m_wire.Deliver(LINK, MsgType::Ready);
        m_wire.Deliver(LINK, MsgType::AddPlayer, Encode(0, 0, TG_MessagePlayerConnection{"Guest", "guest"}));
        Frames(1);
        return *NetworkGameController::GetPlayerByUID("guest");
    }

    void RecordAMatch()
    {
        TG_Player& guest = HostWithAGuest();
        NetworkGameController::Instance()->StartGame();
        while (!WindowlessMatch::IsFinished())
        {
            // Nothing is stored when no packet was sent; AttackClient relies on recorded packets
            // not being empty.
            if (Packet packet = m_wire.TakeSent(LINK); !packet.empty())
                m_recording.push_back(std::move(packet));
            guest.ForcePlay();
            Frames(1);
        }
    }

    void SendNonsense(FuzzedDataProvider& p_input)
    {
        if (p_input.ConsumeBool())
            return m_wire.Deliver(LINK, SomeBytes(p_input, 64));
        const MessageType type = p_input.PickValueInArray(MESSAGE_TYPES);
        m_wire.Deliver(LINK, type, SomeBytes(p_input, 64));
    }

    void SendCommand(FuzzedDataProvider& p_input, const TG_Player& p_guest)
    {
        NetworkWriter command;
        const std::vector<int> hand = p_guest.PlayerHand();
        if (p_input.ConsumeBool() && !hand.empty())
        {
            const auto number = [&](int p_most) { return p_input.ConsumeIntegralInRange(0, p_most); };
            command.Write(p_input.PickValueInArray(CARD_COMMANDS), p_guest.netId());
            const auto type = CardActionType(number(ToInt(CardActionType::PLAY_HERO)));
            // A card from the real hand and the guest's own netId make a plausible command, so
            // that the rules are tried and not just the decoding.
            const int card = hand[number(static_cast<int>(hand.size()) - 1)];
            const auto paymentType = PaymentType(number(9));
            command.Write(CardAction(type, card, Payment(paymentType, number(1) * number(140))));
        }
        else
        {
            command.Write(p_input.PickValueInArray(OTHER_COMMANDS), p_guest.netId());
            command.WriteBytes(SomeBytes(p_input, 6));
        }
        m_wire.Deliver(LINK, MsgType::Command, command.Bytes());
    }

    /// Gives one member of one object any number at all.
    void ForgeUpdate(FuzzedDataProvider& p_input)
    {
        const int object = p_input.ConsumeIntegralInRange(1, 1 + PLAYERS);
        // One bit is set; the shift stops at 30, so it never reaches the sign bit of an int.
        const int mask = 1 << p_input.ConsumeIntegralInRange(0, 30);
        const int value =
            p_input.ConsumeBool() ? p_input.ConsumeIntegralInRange(-1, 12) : p_input.ConsumeIntegral<int>();
        NetworkWriter update;
        update.Write(object, mask);
        if (p_input.ConsumeBool())
            update.Write(value);
        else
            update.WriteInt32(value);
        m_wire.Deliver(LINK, MsgType::UpdateVars, update.Bytes());
    }

    /// Whatever its client sends, a host goes on with a sound match.
    void AttackHost(FuzzedDataProvider& p_input)
    {
        TG_Player& guest = HostWithAGuest();
        const Ref<NetworkGameController> controller = NetworkGameController::Instance();
        for (int move = 0; move < MAX_MOVES && p_input.remaining_bytes() > 0; ++move)
        {
            // Values 3 to 7 go to SendCommand, so five of the eight choices are commands.
            switch (p_input.ConsumeIntegralInRange(0, 7))
            {
            case 0: SendNonsense(p_input); break;
            case 1: controller->StartGame(); break;
            case 2: guest.ForcePlay(); break;
            default: SendCommand(p_input, guest); break;
            }
            Frames(p_input.ConsumeIntegralInRange(1, 40));
            // The abort is what libFuzzer records as a finding. The controller is tested before it
            // is used, as the match may have ended during the frames.
            if (!controller || !controller->isServer() || !BrokenInvariants(*controller->TG_Game()).empty())
                std::abort();
        }
    }

    /// A real match, with some of its bytes changed and nonsense in between. In the end the host goes, so that the
    /// client plays on by itself from whatever state it was given.
    void AttackClient(FuzzedDataProvider& p_input)
    {
        Reset();
        GameManager::Instance()->JoinLocalGame();
        Frames(4);
        m_wire.Connect(LINK);
        // Shared by the plain and the altered packets, so the recording goes out in order, with no
        // packet sent twice.
        std::size_t next = 0;
        for (int move = 0; move < MAX_MOVES && p_input.remaining_bytes() > 0 && next < m_recording.size(); ++move)
        {
            // Values 3 and 4 take the default, which alters one packet.
            switch (p_input.ConsumeIntegralInRange(0, 4))
            {
            case 0: SendNonsense(p_input); break;
            case 2: ForgeUpdate(p_input); break;
            case 1:
                for (int count = p_input.ConsumeIntegralInRange(1, 60); count > 0 && next < m_recording.size(); --count)
                    m_wire.Deliver(LINK, m_recording[next++]);
                break;
            default:
                Packet packet = m_recording[next++];
                for (int changes = p_input.ConsumeIntegralInRange(1, 3); changes > 0; --changes)
                {
                    // RecordAMatch keeps no empty packet, so size() - 1 does not wrap.
                    const auto place = p_input.ConsumeIntegralInRange<std::size_t>(0, packet.size() - 1);
                    packet[place] = p_input.ConsumeIntegral<std::uint8_t>();
                }
                m_wire.Deliver(LINK, std::move(packet));
                break;
            }
            Frames(p_input.ConsumeIntegralInRange(1, 40));
        }

        m_wire.Disconnect(LINK);
        for (int turn = 0; turn < 3; ++turn)
        {
            // The 30 frames are half a second of game time. ForcePlay waits until the local player
            // reports being the server, that is, until the client has taken the match over.
            Frames(30);
            if (TG_Player* player = NetworkGameController::LocalPlayer(); player && player->isServer())
                Diagnostics::Guard([player] { player->ForcePlay(); });
        }
    }

    // The clock comes before the engine because the engine takes it when constructed. Members die
    // in reverse order, so the wire, too, outlives the engine.
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    ScriptedTransport m_wire;
    Engine m_engine{{.dataFolder = MakeDataFolder(), .clock = m_clock, .seed = 1}};
    /// What a host sent its guest over a whole match, frame by frame.
    std::vector<Packet> m_recording;
};

} // namespace
} // namespace tg

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* p_data, std::size_t p_size)
{
    // Never destroyed: the engine cannot be taken down once the program's other statics have gone.
    static tg::Fuzzer& fuzzer = *std::make_unique<tg::Fuzzer>().release();
    // The same fuzzer serves one input after another, so a run must not count on a new engine,
    // just on what Reset restores.
    fuzzer.Run({p_data, p_size});
    return 0;
}
