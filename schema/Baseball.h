#pragma once

#include <QLatin1String>

// The database `Baseball`: the alias under which every program of ours opens
// the nine tables, wherever their folders lie (set once at start-up).
namespace Baseball {

inline constexpr QLatin1String alias{"Baseball"};

}
