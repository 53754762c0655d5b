#pragma once

// The store's player accounts. The game opens no connection, so nobody is ever signed in.
namespace mt::gameServices {

inline bool signIn() { return false; }

}  // namespace mt::gameServices
