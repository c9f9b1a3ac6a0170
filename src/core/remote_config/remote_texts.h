#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct RemoteRecords;

/// One remote text: what the server calls it, where it is cached, the text shipped for it, and who reads it.
struct RemoteText {
    const char* remoteKey;
    const char* cacheKey;
    const char* defaultResource;
    void (RemoteRecords::*parser)(std::string_view); ///< Null for a text that is only cached.
    int fillOrder;
    int parseOrder;

    /// All of them, in the order in which fetched values are stored.
    static std::span<const RemoteText> All();
    static std::vector<RemoteText> SortedBy(int RemoteText::*order);

    /// Relative to the assets folder.
    std::string DefaultPath() const;

    /// A missing file is logged and reads as empty.
    std::string DefaultText() const;
};
