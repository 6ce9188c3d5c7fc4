// What advertising tells analytics.
#pragma once

namespace lollimar {

struct VideoAdResult;

namespace AdReports {

void NoNetReachability();
void NoVideoUnits();
void VideosNotInitialized();
void VideoFinished(const VideoAdResult& result);

}  // namespace AdReports
}  // namespace lollimar
