// Placeholder translation unit for a folder that has no sources yet.
namespace {
[[maybe_unused]] constexpr int nothing = 0;
}
