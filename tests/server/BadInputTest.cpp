/*
 * Feeds the server malformed, oversized and excessive input and checks how far the damage goes. A
 * message that is no request, or a flood, costs the sender its connection, while a proper request
 * with bad arguments gets an error code and the connection lives on. A second client, the
 * bystander, shows that others are not affected.
 */
#include "support/ServerTest.h"

namespace tg
{
namespace
{

using cloud::Code;
using cloud::Json;
namespace method = cloud::method;

// Wraps the number 1 in p_depth objects: Nested(2) is {"a": {"a": 1}}.
Json Nested(int p_depth) { return p_depth == 0 ? Json(1) : Json{{"a", Nested(p_depth - 1)}}; }

using BadInput = ServerTest;

TEST_F(BadInput, AMessageThatIsNoRequestCostsOnlyItsOwnConnection)
{
    RawClient bystander(m_server.endpoint());
    // In order: nothing, broken JSON, an array, a request without an id, bytes that are not UTF-8,
    // 100,000 nested arrays, and a request over the size limit, since its "args" alone is as long
    // as the limit.
    for (const std::string& message :
         {std::string(), std::string("{broken"), std::string("[1]"), std::string(R"({"method": "time"})"),
          std::string("\xFF\xFE"),
          R"({"id": 1, "method": "time", "args": )" + std::string(100'000, '[') + std::string(100'000, ']') + '}',
          Json{{"id", 1}, {"method", "time"}, {"args", std::string(cloud::MAX_REQUEST_BYTES, 'x')}}.dump()})
    {
        // Each message needs a fresh connection, because the one before has been closed. It goes
        // straight to the channel, as it is not a request that Send could build.
        RawClient vandal(m_server.endpoint());
        vandal.channel.Send(message);
        EXPECT_EQ(vandal.Refusal(method::Time), Code::NetworkFailure) << message.substr(0, 40);
        EXPECT_EQ(bystander.Refusal(method::Time), std::nullopt);
    }
}

TEST_F(BadInput, ABadRequestGetsItsError)
{
    // Reads are limited to 1 KiB, so the 2,000 characters stored below make a plain Get of the
    // home folder too large.
    m_server.Start({{"readKiB", 1}});
    RawClient client(m_server.endpoint());
    client.SignUp("rook@example.org");
    const std::string home = "users/" + client.uid;
    client.Set(home + "/large/text", std::string(2000, 'x'));
    Json many;
    for (int i = 0; i < 2000; ++i)
        many[std::to_string(i)] = i;

    struct Case
    {
        const char* method;
        Json args;
        Code code;
    };
    // Some cases are subtle. The key with a zero byte gives its length of 3, or the string would
    // end after "a". In the Update, "a" and "a/b" cannot both be written, as one lies inside the
    // other; "a-" sorts between them, so comparing neighbours alone would miss the clash. In the
    // last case "parameters" becomes an array whose second element, 2, is not a pair.
    for (const auto& [name, args, code] : std::vector<Case>{
             {"db.dropEverything", {}, Code::InvalidRequest},
             {method::Set, {{"path", home}}, Code::InvalidRequest},
             {method::Set, {{"path", 5}, {"value", 1}}, Code::InvalidRequest},
             {method::Set, {{"path", home + "/../other"}, {"value", 1}}, Code::InvalidPath},
             {method::Set, {{"path", home + '/'}, {"value", 1}}, Code::InvalidPath},
             {method::Set, {{"path", home + '/' + std::string(300, 'k')}, {"value", 1}}, Code::InvalidPath},
             {method::Set, {{"path", home}, {"value", {{"a/b", 1}}}}, Code::InvalidPath},
             {method::Set, {{"path", home}, {"value", {{std::string("a\0b", 3), 1}}}}, Code::InvalidPath},
             {method::Set, {{"path", home}, {"value", Nested(31)}}, Code::InvalidPath},
             {method::Set, {{"path", home}, {"value", many}}, Code::TooLarge},
             {method::Update, {{"path", home}, {"children", {{"a", 1}, {"a-", 1}, {"a/b", 2}}}}, Code::InvalidPath},
             {method::Update, {{"path", home}, {"children", 1}}, Code::InvalidRequest},
             {method::Get, {{"path", home}}, Code::TooLarge},
             {method::Get, {{"path", home}, {"query", {{"limit", -1e300}}}}, Code::InvalidRequest},
             {method::Download, {{"path", "../key.pem"}}, Code::InvalidPath},
             {method::Download, {{"path", "/etc/passwd"}}, Code::InvalidPath},
             {method::Download, {{"path", "key.pem"}}, Code::NotFound},
             {method::LogEvent, {{"name", "x"}, {"parameters", {{"a", many}, 2}}}, Code::InvalidRequest}})
        EXPECT_EQ(client.Refusal(name, args), code) << name << ' ' << args.dump().substr(0, 120);
}

TEST_F(BadInput, EveryMethodSurvivesArgumentsOfEveryKind)
{
    RawClient client(m_server.endpoint());
    client.SignUp("rook@example.org");
    const Json oddities = R"([null, true, -1, 1e300, 18446744073709551615, "", "x", [], [[]], {}, {"x": [1]}])"_json;
    for (const char* name :
         {method::CreateUser,   method::SignIn,   method::Resume,    method::SignOut,  method::Reauthenticate,
          method::SetPassword,  method::SetEmail, method::SendReset, method::Get,      method::Set,
          method::Update,       method::Swap,     method::Listen,    method::Unlisten, method::OnDisconnect,
          method::FileMetadata, method::Download, method::Upload,    method::LogEvent, method::Subscribe})
        for (const Json& oddity : oddities)
        {
            // Each oddity is sent twice, once as the whole arguments and once under every key but
            // "path". The path stays valid so that a method gets past it to the other arguments.
            Json args = {{"path", "users/" + client.uid}};
            for (const char* key : {"email", "password", "token", "query", "value", "children", "expected", "listener",
                                    "remove", "limit", "data", "name", "parameters", "topic"})
                args[key] = oddity;
            // Success or a specific error will do; a lost connection or the general Failure will
            // not. That makes 20 methods by 11 oddities by 2 forms, 440 requests on one
            // connection.
            for (const Json& sent : {oddity, args})
                ASSERT_THAT(client.Refusal(name, sent),
                            testing::AllOf(testing::Ne(Code::NetworkFailure), testing::Ne(Code::Failure)))
                    << name << ' ' << sent;
        }
}

TEST_F(BadInput, AFloodLosesItsConnection)
{
    m_server.Start({{"requestsPerSecond", 20}});
    RawClient bystander(m_server.endpoint());
    RawClient flooder(m_server.endpoint());
    constexpr int FLOOD = 20'000;
    // Nothing is read while sending, so the requests pile up far beyond 20 a second.
    for (int i = 0; i < FLOOD; ++i)
        flooder.Send(method::Time, {});
    int answered = 0;
    // Stops at the first answer without a result, which is how the lost connection shows; the
    // count must then be short of the full 20,000.
    while (answered < FLOOD && flooder.Answer().contains("result"))
        ++answered;
    EXPECT_LT(answered, FLOOD);
    EXPECT_EQ(bystander.Refusal(method::Time), std::nullopt);
}

} // namespace
} // namespace tg
