#include "Data/FlashLoadLog.h"

#include "Data/LogFile.h"

void LogFlashLoadError(FlashLoadError error, const std::filesystem::path& movie)
{
    if (error != FlashLoadError::None)
        WriteLog("Error: " + FlashLoadErrorText(error, movie.filename().string()));
}
