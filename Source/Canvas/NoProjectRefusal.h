#pragma once

class CProjectModel;

// Tells the user that a command needs an open project; true when none is open.
bool RefuseWithoutProject(const CProjectModel& model);
