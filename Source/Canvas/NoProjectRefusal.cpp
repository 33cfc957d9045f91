#include "Canvas/NoProjectRefusal.h"

#include "Model/ProjectModel.h"
#include "Platform/Prompter.h"
#include "Platform/StringIds.h"
#include "Platform/StringTable.h"

bool RefuseWithoutProject(const CProjectModel& model)
{
    if (model.IsOpen())
        return false;
    Prompt(ResourceString(kStringNoProject));
    return true;
}
