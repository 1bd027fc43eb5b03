// torvane-exact: the calculator's exact engine in a process of its own, so
// that GiNaC, CLN and their heap never enter the program's memory. Reads
// requests line by line on standard input and answers each on standard
// output (exactprotocol.h). Ends at the end of its input (the calculator
// closed it, or ended) and after `idle seconds` without a request.
//
// Usage: torvane-exact [idle seconds]   (default 20; 0: never idle out)
#include "calculator/logic/exactprotocol.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// A request is the tree of at most 65,536 characters of text, a few dozen
// bytes per node; anything longer is not from the calculator.
constexpr qsizetype maxLine = 64 * 1024 * 1024;

bool writeAll(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QByteArray answer(const QByteArray& line)
{
    using namespace calculator;
    exactprotocol::Answer answer;
    if (const auto request = exactprotocol::readRequest(line))
        answer.outcome = exact::evaluate(request->request(), answer.result, answer.failure);
    return exactprotocol::writeAnswer(answer);
}

} // namespace

int main(int argc, char** argv)
{
    const int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 20;
    QByteArray pending;
    char buffer[65536];
    for (;;) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&input, 1, idleSeconds > 0 ? idleSeconds * 1000 : -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return 0; // idle
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 0; // the calculator closed the pipe
        pending.append(buffer, n);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            if (!writeAll(answer(pending.left(end))))
                return 1;
            pending.remove(0, end + 1);
        }
        if (pending.size() > maxLine)
            return 1;
    }
}
