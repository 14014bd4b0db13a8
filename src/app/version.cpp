// The game's version, shown in the credits and written into saved games.
namespace vorlins {
const char* VersionText() { return "0.1.0"; }
}  // namespace vorlins
