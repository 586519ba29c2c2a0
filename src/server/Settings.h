#pragma once

#include <filesystem>
#include <string>

namespace tg::server
{

/// What an operator can set in server.json in the data folder, under these names.
struct Settings
{
    /// The defaults when there is no file. Throws for an unknown name or a value of the wrong kind.
    static Settings Load(const std::filesystem::path& p_dataFolder);

    /// HOST or HOST:PORT as players reach the server, for the links in mails. Empty for the address it listens on.
    std::string publicAddress;
    /// PEM files. Left empty, a self-signed cert.pem and its key.pem are made in the data folder.
    std::string certificateFile;
    std::string keyFile;

    /// Such as "smtp://mail.example.org:587"; TLS is required. Left empty, mails become files in outbox/.
    std::string smtpUrl;
    std::string smtpUser;
    std::string smtpPassword;
    /// Empty for the system's roots.
    std::string smtpCaFile;
    std::string mailFrom = "tollgard@localhost";

    /// The cost of one Argon2id hash.
    int passwordPasses = 2;
    int passwordMemoryKiB = 65536;
    /// Hashes waiting or under way at once, for one network address, for the account that the password is for, and
    /// on the whole server. Past them the request is refused with `TooManyRequests`.
    int hashesPerAddress = 4;
    int hashesPerAccount = 2;
    int hashesWaiting = 32;
    /// A session, or a device's proof that it signed in before, ends when it has not been used for this long.
    int sessionSeconds = 60 * 86400;
    /// The life of a mailed link and of an identity token.
    int linkSeconds = 3600;
    /// How long the password given again allows a change of password or address.
    int confirmationSeconds = 300;

    /// Wrong passwords, or addresses found taken, that go unslowed in ten minutes; past them each try waits longer:
    /// from one network address for one account,
    int failedSignInsPerAccount = 5;
    /// from one network address for all accounts together,
    int failedSignInsPerAddress = 50;
    /// and for one account from all the addresses that it has not lately signed in from.
    int failedSignInsFromAnywhere = 20;
    /// The wait after the last free failure; it doubles with each further one.
    int signInDelaySeconds = 1;
    /// The most that one try waits.
    int longestSignInDelaySeconds = 60;
    /// From one network address in an hour.
    int newAccountsPerAddress = 20;
    int mailsPerAddress = 20;
    /// An anonymous account, which nobody can sign in to again once its session is lost, is deleted with all it holds
    /// when it has not signed in for this long.
    double anonymousAccountDays = 30;
    /// The anonymous accounts made from one network address that may exist at once; past them it may make another
    /// only as earlier ones go.
    int anonymousAccountsPerAddress = 100;

    int connectionsPerAddress = 200;
    /// Of those, how many may be in their handshakes, or asking for a page, at once. Past the connections that the
    /// server takes, only a few more may be opening, and one address must not hold them all.
    int openingPerAddress = 8;
    /// New connections in a second from one network address, which may save up ten seconds' worth. Each counts one
    /// more for each millisecond of the server's time that its TLS handshake takes. Past them a new connection is
    /// closed as soon as it is taken.
    double newConnectionsPerAddress = 20;
    /// Open WebSockets on the whole server; past them a new one is refused at once. It is lowered to fit within the
    /// descriptors that the system allows the process.
    int maxConnections = 50'000;
    /// The threads that answer reads of the database; 0 for one a core.
    int threads = 0;
    /// For the handshakes.
    double openingSeconds = 10;
    /// A client that answers no ping for this long is gone.
    double silenceSeconds = 30;
    /// Large and slow requests count for several; see `SocketRoute`.
    double requestsPerSecond = 100;
    /// The same units, shared by all the connections of one network address, and by all those of one account. Past
    /// them requests are refused with `TooManyRequests` until the allowance has grown back.
    double requestsPerAddress = 400;
    double requestsPerAccount = 200;
    /// Reads that one address, or one account, may have under way at once.
    int readsAtOnce = 2;
    /// A client that leaves more than this unread is dropped,
    int unsentKiB = 8192;
    /// and so is one that adds to what all the connections of its network address leave unread past this.
    int unsentPerAddressKiB = 32768;
    /// What all the connections of one network address may hold of messages that they have begun and not finished;
    /// past it, the connection that adds to it is dropped. One connection's message is bounded by its kind.
    int unfinishedPerAddressKiB = 4096;
    /// The most that one read of the database may give.
    int readKiB = 2048;
    /// How long each `db.get` waits on its reading thread before it reads: 0 but to try the game against a slow
    /// server, whose reads are certain to overlap.
    double readPauseMilliseconds = 0;
    /// Older analytics events are deleted, beyond either bound.
    int eventsKept = 1'000'000;
    int eventsKiB = 65536;
    /// What the events of one network address may take of those: past it, its own oldest go, and nobody else's.
    int eventsPerAddressKiB = 4096;
    /// Analytics events in an hour, from one account and from one address, signed in or not.
    int eventsPerAccount = 1000;
    int eventsPerAddress = 5000;

    /// The most that one account keeps in users/<uid>.
    int ownNodeKiB = 256;
    /// stats/<uid> keeps the account's newest records, one for each match, each within its size; older ones go.
    int statsRecordKiB = 16;
    int statsRecordsKept = 100;
    /// Names that one account holds at once: the game claims its new name before it gives up the old one.
    int namesPerAccount = 3;
    /// Chat rooms that one account is a member of at once.
    int roomsPerAccount = 8;
    /// Writes to the database in a minute, from one account and from one address.
    int writesPerAccount = 600;
    int writesPerAddress = 3000;
    /// Listeners at once, of one account and of one address. The game keeps some fifteen on a connection (presence,
    /// its profile, three for each chat room it is in, of which there may be `roomsPerAccount`). An address's are
    /// bounded by what the network thread can afford to tell at once, since they may all listen to one busy room:
    /// 512 of them add some 15 ms to every line written there (4,096 added some 50), while the game's players behind
    /// one shared address may still keep thirty connections or so.
    int listenersPerAccount = 256;
    int listenersPerAddress = 512;
    /// Removals on disconnection waiting at once, of one account and of one address; each counts as a write.
    int removalsPerAccount = 128;
    int removalsPerAddress = 1024;

    /// The most bytes of one chat line's text: the game's 300 characters, however they are spelt.
    int chatLineBytes = 1200;
    /// Chat lines in a minute, from one account and from one address.
    int chatLinesPerAccount = 20;
    int chatLinesPerAddress = 100;
    /// Chat rooms that one account, and one address, keep lines in at once: the game writes in the general room and in
    /// those of the matches it plays. An address counts a room until the room's lifetime has passed since its latest
    /// line there, or for an hour where lines are kept without end.
    int chatRoomsPerAccount = 16;
    int chatRoomsPerAddress = 64;
    /// A room keeps its newest lines, and no line beyond its room's lifetime.
    int chatLinesKept = 100;
    /// How often the lines beyond their lifetime are deleted.
    double chatSweepSeconds = 60;

    /// How long a place in a match is kept for a player who has yet to connect to the relay. Joining again does not
    /// lengthen it.
    double admissionSeconds = 20;
    /// In an hour: joins whose player has not connected to the relay, or never did.
    int unconnectedJoinsPerAccount = 6;
    int unconnectedJoinsPerAddress = 30;
    /// In an hour.
    int newMatchesPerAccount = 60;
    /// From one account in ten minutes.
    int wrongMatchPasswords = 10;
    /// Through the relay, counted like requests. A guest gets far less than a host, so that it cannot bury its host.
    double hostPacketsPerSecond = 2000;
    double guestPacketsPerSecond = 100;
    /// The same units, shared by all the relay connections of one network address, and by all those of one account,
    /// except that a millisecond of the server's time counts as dearly as in a request. An address has room for a
    /// whole table at its links' own rates, with some to spare; an account, for one host's link. A link that sends
    /// while its address or its account has spent all it may is closed.
    double relayPerAddress = 4000;
    double relayPerAccount = 2500;
};

} // namespace tg::server
