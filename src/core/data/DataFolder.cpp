#include "core/data/DataFolder.h"

#include "core/data/LocalPath.h"

namespace lumora {
namespace {

QString& overriddenFolder()
{
    static QString folder; // empty: the program's folder
    return folder;
}

} // namespace

QString dataFolder()
{
    const QString& overridden = overriddenFolder();
    return overridden.isEmpty() ? programFolder() : overridden;
}

DataFolderScope::DataFolderScope(const QString& folder) : previous_(overriddenFolder())
{
    overriddenFolder() = folder;
}

DataFolderScope::~DataFolderScope()
{
    overriddenFolder() = previous_;
}

} // namespace lumora
