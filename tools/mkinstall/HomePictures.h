#pragma once

namespace mkinstall {

class InstallFolder;

// The home form's pictures: the form's background "l20060", the cover "l20051", the top bar
// "l20052", the page panel "l20053", the unit column "l20054", the progress chart "l20055", the
// chart's title picture "l20064", the paper box "l20065", the random-paper introduction "l20066",
// the hand pointer "9l0015" and the four-frame strips of the home buttons "l20004" to "l20048" and
// "l20086" to "l20093" with their captions. Each button is drawn over the part of its container's
// picture where the form puts it, so that its corners blend in.
void writeHomePictures(InstallFolder& out);

} // namespace mkinstall
