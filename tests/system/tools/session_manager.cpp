// A session manager for one client, as a logout drives it, for the tests:
// it prints the address for SESSION_MANAGER, then "registered" once the
// program has connected; a line on standard input asks the program to save
// yourself for a shutdown (no interaction), "saved" follows its answer, and
// the program is then told to die; "closed" when it has gone.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The callbacks below and the poll loop in main share these three variables. Xlib's session
// library runs the callbacks from inside IceProcessMessages, on the one thread there is, so no
// locking is needed. A session passes through RegisterClient, main's save request,
// SaveYourselfDone and CloseConnection, which ends the loop.
SmsConn client = nullptr;
IceConn clientIce = nullptr;
bool closed = false;

void Say(const char *what)
{
    std::printf("%s\n", what);
    // Standard output is fully buffered when it is a pipe; without the flush a waiting reader
    // would not see the line.
    std::fflush(stdout);
}

Bool AnyHost(char *)
{
    return True;
}

Status RegisterClient(SmsConn conn, SmPointer, char *previousId)
{
    // The id is the callback's to free, and may be null. It is otherwise ignored: a client
    // resuming an earlier session gets a new id as well.
    std::free(previousId);
    char *id = SmsGenerateClientID(conn);
    // An array, since the reply takes a non-const char pointer. It is kept apart from id so that
    // only the generated string reaches free, which accepts null.
    static char fixedId[] = "1corvelle-test-client";
    SmsRegisterClientReply(conn, id ? id : fixedId);
    std::free(id);
    client = conn;
    Say("registered");
    return 1;
}

void InteractRequest(SmsConn conn, SmPointer, int)
{
    SmsInteract(conn);
}

void InteractDone(SmsConn, SmPointer, Bool) {}

void SaveYourselfRequest(SmsConn conn, SmPointer, int saveType, Bool shutdown, int interactStyle,
                         Bool fast, Bool)
{
    // The client's own request is handed back to it with the same arguments; the last one, whether
    // other clients should save too, has no use with a single client.
    SmsSaveYourself(conn, saveType, shutdown, interactStyle, fast);
}

void SaveYourselfPhase2Request(SmsConn conn, SmPointer)
{
    SmsSaveYourselfPhase2(conn);
}

void SaveYourselfDone(SmsConn conn, SmPointer, Bool success)
{
    Say(success ? "saved" : "save failed");
    // Sent after a failed save too, so the session still goes on to its close.
    SmsDie(conn);
}

void CloseConnection(SmsConn conn, SmPointer, int count, char **reasons)
{
    SmFreeReasons(count, reasons);
    IceCloseConnection(SmsGetIceConnection(conn));
    SmsCleanUp(conn);
    closed = true;
}

void SetProperties(SmsConn, SmPointer, int count, SmProp **props)
{
    // Nothing is stored, which is why GetProperties answers with an empty list. The callback owns
    // each property and the array holding them.
    for (int i = 0; i < count; ++i)
        SmFreeProperty(props[i]);
    std::free(props);
}

void DeleteProperties(SmsConn, SmPointer, int count, char **names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void GetProperties(SmsConn conn, SmPointer)
{
    SmsReturnProperties(conn, 0, nullptr);
}

Status NewClient(SmsConn, SmPointer, unsigned long *mask, SmsCallbacks *callbacks, char **)
{
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask |
            SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    // A callback takes effect only if its bit is in the mask above, so the two lists must change
    // together.
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    return 1;
}

} // namespace

int main()
{
    char error[256] = {};
    if (!SmsInitialize("corvelle-test", "1.0", NewClient, nullptr, AnyHost, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj *listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    // The local (Unix socket) addresses only: the test talks on this machine.
    std::string address;
    for (int i = 0; i < count; ++i) {
        IceSetHostBasedAuthProc(listeners[i], AnyHost);
        char *id = IceGetListenConnectionString(listeners[i]);
        // Six is the length of "local/": of "local/h:/tmp/s" and "tcp/h:5000", only the first is
        // printed. Several are joined by commas, the form SESSION_MANAGER takes.
        if (std::strncmp(id, "local/", 6) == 0)
            address += (address.empty() ? "" : ",") + std::string(id);
        std::free(id);
    }
    Say(address.c_str());

    while (!closed) {
        std::vector<pollfd> fds;
        // Rebuilt each round: standard input at 0, listener i at 1 + i, then the client if one was
        // connected by then.
        fds.push_back({STDIN_FILENO, POLLIN, 0});
        for (int i = 0; i < count; ++i)
            fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        if (clientIce)
            fds.push_back({IceConnectionNumber(clientIce), POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0)
            return 1;
        // A closed pipe may report POLLHUP alone; fgets then finds the end of input and the
        // program exits with 1.
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char line[64];
            if (!std::fgets(line, sizeof line, stdin)) {
                fds[0].fd = -1;
                return 1;
            }
            // A line that comes before registration is read and dropped.
            if (client)
                SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleNone, False);
        }
        for (int i = 0; i < count; ++i) {
            if (!(fds[1 + i].revents & POLLIN) || clientIce)
                continue;
            IceAcceptStatus status;
            IceConn ice = IceAcceptConnection(listeners[i], &status);
            if (!ice)
                continue;
            IceConnectStatus state;
            // Accepting only starts the ICE handshake; messages must be processed until it is
            // settled. A read error leaves the state pending, so the connection is closed below.
            while ((state = IceConnectionStatus(ice)) == IceConnectPending) {
                if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError)
                    break;
            }
            if (state == IceConnectAccepted)
                clientIce = ice;
            else
                IceCloseConnection(ice);
        }
        if (clientIce && (fds.back().revents & (POLLIN | POLLHUP))) {
            // A client that breaks off without a close message never reaches CloseConnection, so
            // the loop is ended here.
            if (IceProcessMessages(clientIce, nullptr, nullptr) == IceProcessMessagesIOError)
                closed = true;
        }
    }
    Say("closed");
    return 0;
}
