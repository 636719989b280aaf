#include "cli/ArgumentText.h"
#include "cli/Cli.h"
#include "cli/CliText.h"
#include "cli/Commands.h"
#include "core/data/LatinCase.h"
#include "core/data/WindowWords.h"
#include "core/readings/NetName.h"

#include <exception>

namespace lumora::cli {

int netname(const Invocation& invocation, QTextStream& out, QTextStream& err)
{
    if (invocation.args.size() != 1)
        return usageComplaint(invocation, err);
    const QString name = upperCaseLatin(invocation.args.first().trimmed());
    if (name.isEmpty()) {
        err << CliText::tr("Please enter your net name!") << '\n';
        return ExitBadInput;
    }
    if (NetNameLacksReadings(name)) {
        err << WindowWords::tr(kNameWithoutReading) << '\n';
        return ExitBadInput;
    }
    out << "你的网名：" << echoedText(name) << '\n';
    try {
        out << "你的性格：" << NetNameTrait(name).trimmed() << '\n';
    } catch (const std::exception&) {
        out << "请重新输入网名，请不要输入特殊字符！\n";
    }
    return ExitOk;
}

} // namespace lumora::cli
