/*
 * Sets up a small match on a scripted network, with its own cards and powers, and lets a test take
 * the steps of a turn. The constructor loads the rules and makes the fixture the current match
 * context. Start must come next: it connects the guest, spawns the game and the seats, and deals
 * the hands. A turn is then AskForCard followed by CarryOut, and State captures the game and its
 * seats for comparison.
 */
#include "support/TableTest.h"

#include "support/RulesData.h"

namespace tg
{
namespace
{

// Rows are referred to by the number in their id: card ID20 lists power 3, which is row ID3 here.
// The constants in the header use the same numbers, so an id changed here must change there too.
constexpr const char* POWERS = R"(
{"PowerID":"ID1","Effect":1,"Destination":1,"DestElements":[20],"Value":"1","Timing":2,"Frequency":6},
{"PowerID":"ID2","Effect":1,"Destination":1,"DestElements":[17],"Value":"1","Timing":2,"Frequency":6},
{"PowerID":"ID3","Effect":1,"Destination":1,"DestElements":[64],"Value":"3","Timing":6,"Frequency":1},
{"PowerID":"ID4","Effect":1,"Destination":1,"DestElements":[49],"Value":"4","Timing":1,"Frequency":1},
{"PowerID":"ID5","Effect":1,"Destination":1,"DestElements":[33],"Value":"1","Timing":1,"Frequency":1},
{"PowerID":"ID6","Effect":2,"SrcElement":6,"Destination":1,"Timing":1,"Frequency":4},
{"PowerID":"ID7","Effect":1,"Destination":1,"DestElements":[49],"Value":"1","Timing":9,"Frequency":2,"Conditions":"31","CondMode":5},
{"PowerID":"ID8","Effect":1,"Destination":1,"DestElements":[49],"Value":"1","Timing":12,"Frequency":3},
{"PowerID":"ID9","Effect":1,"Destination":1,"DestElements":[49],"Value":"2","Timing":9,"Frequency":6,"Conditions":"62","CondMode":5})";

// Payement is a resource number with an optional count: "31" is the one coin SAGE costs, "31x5"
// the five coins for VAULT. A card without the key is free.
constexpr const char* CARDS = R"(
{"CardID":"ID10","Expansion":1,"Color":81,"Powers":[1]},
{"CardID":"ID11","Expansion":1,"Color":81,"Powers":[2]},
{"CardID":"ID20","Expansion":1,"Color":83,"Powers":[3],"Payement":"14"},
{"CardID":"ID21","Expansion":1,"Color":83,"Powers":[3],"Payement":"15x2"},
{"CardID":"ID22","Expansion":1,"Color":85,"Powers":[3],"Payement":"31x5"},
{"CardID":"ID23","Expansion":1,"Color":85,"Powers":[4]},
{"CardID":"ID30","Expansion":1,"Color":87,"Powers":[3]},
{"CardID":"ID40","Expansion":2,"Color":88,"Powers":[5],"Payement":"31"},
{"CardID":"ID41","Expansion":2,"Color":88,"Powers":[3],"Payement":"31x9"})";

} // namespace

TableTest::TableTest()
{
    LoadRules({.powers = POWERS,
               .cards = CARDS,
               .steps = R"({"MonumentStepID":"ID1","Powers":[3],"Payement":"31"})",
               .monuments = R"({"MonumentID":"ID1","Expansion":1,"Steps_A":[1],"Steps_B":[1]})"});
    SetCurrent(this);
}

// Clears the current context, so that nothing reaches this fixture through it once it is
// destroyed.
TableTest::~TableTest() { SetCurrent(nullptr); }

void TableTest::Start(const std::vector<int>& p_hand, int p_seats, GameExtension p_extensions)
{
    m_network.Connect(GUEST, "guest");
    // The server has to take in the guest here, because the loop below looks up its connection
    // when it spawns seat 1.
    m_server->Receive();

    m_game = Node::Create("Game").Add<Game>();
    m_game->InitializeGame(p_seats, ToInt(p_extensions), GameMode::Tutorial, false);
    m_server->Spawn(*m_game);
    for (int order = 0; order < p_seats; ++order)
    {
        TG_Player& player = Node::Create("Player").Add<TG_Player>();
        player.SetGame(m_game);
        player.SetOrder(order);
        player.SetType(PlayerType::Human);
        // Every seat shares the one monument loaded, whose A and B sides have the same single
        // step.
        player.SetMonumentID(1);
        player.SetMonumentFace('A');
        m_seats.emplace_back(player);
        // Seat 1 belongs to the guest and the others to the host: with three seats, 0 and 2 are
        // local. The guest owns a seat only if p_seats is at least 2.
        m_server->Spawn(player, m_server->Connections().at(order == 1 ? GUEST : NetworkConnection::LOCAL_ID));
    }
    m_game->StartGame();
    m_game->NextAge();

    // The hands are set as a host would send them.
    for (int order = 0; order < p_seats; ++order)
    {
        constexpr std::uint32_t hands = 0x3d97833e;
        // One Add for each seat in rising order, so the position of a hand in the list equals the
        // order of its player.
        const Packet change = Encode(hands, ToInt(ListOperation::Add), order, p_hand);
        NetworkReader reader(change);
        m_game->ReadListChange(reader);
    }
}

void TableTest::AskForCard(TG_Player& p_player)
{
    p_player.ComputeResources();
    p_player.PlayCardFromHand();
    p_player.CheckForActionsOnCurrentStep();
}

void TableTest::CarryOut(TG_Player& p_player)
{
    // Held in a local of its own, so the card id stays the same while the calls below change the
    // player.
    const CardAction action = p_player.NextAction();
    // The cost is paid before the card is on the board and its powers apply, so a card that gives
    // coins cannot help to pay for itself.
    p_player.PayAction(action);
    m_game->RemoveCardFromHand(p_player.Order(), action.CardID);
    p_player.AddCardOnBoard(action.CardID);
    p_player.ApplyCardActionPowers();
}

// The id must be that of a loaded row, since the result of the lookup is dereferenced unchecked.
const Power& TableTest::power(int p_id) { return *S_DataBase::Instance()->GetPower(p_id); }

Packet TableTest::StateOf(const NetworkBehaviour& p_object)
{
    NetworkWriter writer;
    p_object.WriteFullState(writer);
    return writer.Bytes();
}

std::vector<Packet> TableTest::State() const
{
    // The game comes first and the seats follow in order, so the state of seat 1 is at index 2.
    std::vector<Packet> state{StateOf(*m_game)};
    for (const auto& seat : m_seats)
        state.push_back(StateOf(*seat));
    return state;
}

} // namespace tg
