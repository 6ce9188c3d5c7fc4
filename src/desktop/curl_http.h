// HTTP on libcurl's multi interface. Transfers advance a little in each Poll and never wait.
//
// Certificates are verified, only http and https are spoken, and a reply that grows beyond
// kLargestReplyBytes counts as a network error.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/http.h"

namespace lollimar::desktop {

inline constexpr std::size_t kLargestReplyBytes = std::size_t{4} << 20;

// Throws when libcurl cannot be started.
std::unique_ptr<platform::Http> MakeHttp();

}  // namespace lollimar::desktop
