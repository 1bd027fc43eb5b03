// The client of the exact helper program and the numeric side of an exact
// evaluation (its errors, and the decimal when there is no exact form).
#include "calculator/logic/exact.h"
#include "calculator/logic/exactprotocol.h"
#include "expression/logic/operations.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <cmath>

namespace calculator {

struct ExactEngine::Helper {
    ExactHelper settings;
    std::unique_ptr<QProcess> process;
    QElapsedTimer lastAnswer; // when the running helper last answered
    bool warned = false;
};

ExactEngine::ExactEngine(ExactHelper helper) : helper_(std::make_unique<Helper>())
{
    helper_->settings = std::move(helper);
}

ExactEngine::~ExactEngine()
{
    stop();
}

ExactEngine& ExactEngine::instance()
{
    static ExactEngine engine(defaultHelper());
    return engine;
}

ExactHelper ExactEngine::defaultHelper()
{
    const QString folder =
        QCoreApplication::instance()
            ? QCoreApplication::applicationDirPath()
            : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    return ExactHelper{folder + QStringLiteral("/torvane-exact")};
}

bool ExactEngine::available()
{
    std::lock_guard lock(mutex_);
    const QFileInfo program(helper_->settings.program);
    const bool there = program.isFile() && program.isExecutable();
    if (!there && !helper_->warned) {
        helper_->warned = true;
        qWarning("Exact answers are not available: %s is missing", qPrintable(helper_->settings.program));
    }
    return there;
}

bool ExactEngine::helperRunning() const
{
    return helper_->process && helper_->process->state() == QProcess::Running;
}

bool ExactEngine::start()
{
    helper_->process = std::make_unique<QProcess>();
    QProcess& process = *helper_->process;
    // What the helper writes on its error output (none in use) is not read.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(helper_->settings.program, {QString::number(helper_->settings.idleSeconds)},
                  QIODevice::ReadWrite);
    if (!process.waitForStarted(helper_->settings.timeoutMs)) {
        if (!helper_->warned) {
            helper_->warned = true;
            qWarning("Exact answers are not available: %s", qPrintable(process.errorString()));
        }
        stop();
        return false;
    }
    helper_->lastAnswer.start();
    return true;
}

void ExactEngine::stop()
{
    if (!helper_->process)
        return;
    QProcess& process = *helper_->process;
    if (process.state() != QProcess::NotRunning) {
        // Its input ends: a helper at rest ends at once; one at work is ended.
        process.closeWriteChannel();
        if (!process.waitForFinished(100)) {
            process.kill();
            process.waitForFinished(1000);
        }
    }
    helper_->process.reset();
}

std::optional<QByteArray> ExactEngine::ask(const QByteArray& request)
{
    const ExactHelper& settings = helper_->settings;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QDeadlineTimer deadline(settings.timeoutMs);
        // A helper that has been idle for about its idle time may be ending
        // on its own: a new one is started rather than the request lost.
        const bool idledOut = settings.idleSeconds > 0 && helper_->lastAnswer.isValid() &&
                              helper_->lastAnswer.elapsed() > qint64(settings.idleSeconds) * 1000 - 1000;
        if (idledOut || !helperRunning())
            stop();
        const bool fresh = !helper_->process;
        if (fresh && !start())
            return std::nullopt;
        QProcess& process = *helper_->process;
        process.write(request);
        while (!process.canReadLine() && process.state() == QProcess::Running &&
               process.waitForReadyRead(int(deadline.remainingTime())))
            ;
        if (process.canReadLine()) {
            helper_->lastAnswer.start();
            return process.readLine();
        }
        const bool ended = process.state() != QProcess::Running;
        stop();
        // A helper that ended just before the request (it had been idle) is
        // started again once; a new helper that failed or a helper that did
        // not answer in time leaves the answer to the decimal.
        if (fresh || !ended)
            break;
    }
    return std::nullopt;
}

std::variant<ExactResult, expression::EvalError>
ExactEngine::evaluate(const expression::Expression& expression, expression::AngleUnit angle,
                      const std::optional<QString>& ansExact)
{
    using namespace expression;
    std::optional<Expression> ans;
    double ansValue = 0;
    if (ansExact) {
        auto read = Expression::read(*ansExact, ReadOptions{});
        if (auto* previous = std::get_if<Expression>(&read)) {
            const auto value = expression::evaluate(*previous, Context{angle, 0, 0});
            if (const double* number = std::get_if<double>(&value)) {
                ans = *previous;
                ansValue = *number;
            }
        }
    }
    const auto numeric = expression::evaluate(expression, Context{angle, 0, ansValue});
    const auto* error = std::get_if<EvalError>(&numeric);
    // Too large for a double, or an angle too large for its turn to be known:
    // the exact arithmetic may still know the answer (sin 10²⁰π is 0).
    const bool tooLarge = error && (error->message == detail::message(detail::Failure::tooLarge) ||
                                    error->message == detail::message(detail::Failure::angleTooLarge));
    if (error && !tooLarge)
        return *error;
    if (available()) {
        const ExactRequest request{&expression.root(), angle, ans ? &ans->root() : nullptr};
        std::optional<exactprotocol::Answer> answer;
        {
            std::lock_guard lock(mutex_);
            if (const auto line = ask(exactprotocol::writeRequest(request))) {
                answer = exactprotocol::readAnswer(*line);
                // A helper that answers what it should not is not asked again.
                if (!answer)
                    stop();
            }
        }
        if (answer && answer->outcome == ExactOutcome::result)
            return answer->result;
        if (answer && answer->outcome == ExactOutcome::failure)
            return EvalError{answer->failure.position, answer->failure.length,
                             detail::message(detail::Failure(answer->failure.failure))};
    }
    if (error)
        return *error;
    const QString decimal = decimalText(std::get<double>(numeric));
    return ExactResult{decimal, decimal, false};
}

} // namespace calculator
