#include "support/SupportLibrary_win.h"

#include "settings/ModulePaths.h"

namespace {

using CommandEntry = void (*)();
using BugReportEntry = void (*)(const char*, HWND);

template <typename Entry> Entry FindEntry(HMODULE module, const char* name)
{
    if (!module)
        return nullptr;
    return reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace

SupportLibrary::SupportLibrary(const char* fileName) : m_module(LoadLibraryA(fileName)) {}

void SupportLibrary::CallWithoutArguments(const char* entryName) const
{
    if (CommandEntry entry = FindEntry<CommandEntry>(m_module, entryName))
        entry();
}

void SupportLibrary::RequestAFeature() const { CallWithoutArguments("RequestAFeature"); }

void SupportLibrary::ReferAZorvo() const { CallWithoutArguments("ReferAZorvo"); }

void SupportLibrary::HelpFile() const { CallWithoutArguments("HelpFile"); }

void SupportLibrary::Forum() const { CallWithoutArguments("Forum"); }

void SupportLibrary::BugReport(const char* tag, HWND gameWindow) const
{
    if (BugReportEntry entry = FindEntry<BugReportEntry>(m_module, "BugReport"))
        entry(tag, gameWindow);
}

const SupportLibrary& TheSupportLibrary()
{
    static const SupportLibrary library(MakeFullPath(GetModuleFolder(), SupportLibrary::FileName));
    return library;
}
