// The loader of the exact plugin and the numeric side of an exact
// evaluation (its errors, and the decimal when there is no exact form).
#include "calculator/logic/exact.h"
#include "calculator/logic/exactplugin.h"
#include "expression/logic/operations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <cmath>

namespace calculator {

struct ExactEngine::Plugin {
    bool tried = false;
    ExactFunction function = nullptr;
    std::unique_ptr<QLibrary> library;
};

ExactEngine::ExactEngine() : plugin_(std::make_unique<Plugin>()) {}

ExactEngine::~ExactEngine() = default;

ExactEngine& ExactEngine::instance()
{
    static ExactEngine engine;
    return engine;
}

namespace {

QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

} // namespace

bool ExactEngine::available()
{
    std::lock_guard lock(mutex_);
    if (!plugin_->tried) {
        plugin_->tried = true;
        plugin_->library = std::make_unique<QLibrary>(programFolder() + QLatin1String("/plugins/") +
                                                      QLatin1String(exactPluginName));
        if (plugin_->library->load())
            plugin_->function = reinterpret_cast<ExactFunction>(plugin_->library->resolve(exactFunctionName));
        if (!plugin_->function)
            qWarning("Exact answers are not available: %s", qPrintable(plugin_->library->errorString()));
    }
    return plugin_->function != nullptr;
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
    const bool tooLarge = error && error->message == QStringLiteral("Result too large");
    if (error && !tooLarge)
        return *error;
    if (available()) {
        ExactRequest request;
        request.root = &expression.root();
        request.angle = angle;
        request.ans = ans ? &ans->root() : nullptr;
        ExactResult result;
        ExactFailure failure;
        ExactOutcome outcome;
        {
            std::lock_guard lock(mutex_);
            outcome = plugin_->function(request, result, failure);
        }
        if (outcome == ExactOutcome::result)
            return result;
        if (outcome == ExactOutcome::failure)
            return EvalError{failure.position, failure.length,
                             detail::message(detail::Failure(failure.failure))};
    }
    if (error)
        return *error;
    const QString decimal = decimalText(std::get<double>(numeric));
    return ExactResult{decimal, decimal, false};
}

} // namespace calculator
