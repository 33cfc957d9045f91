#pragma once

// What the roads that bring a project in (Open and New) work with: the context that tells the
// user and the log, the open project that the read one replaces, the reader of project files and
// the saver that asks whether the open project's edits are saved first. The workflow owns them
// all and outlives every road.

class CBoundProject;
class CProjectReader;
class CProjectSaver;
class CWorkflowContext;

class CProjectRoad {
public:
    // Public, so that the roads' inherited constructors are too.
    CProjectRoad(CWorkflowContext& context, CBoundProject& bound, CProjectReader& reader, CProjectSaver& saver)
        : m_context(context), m_bound(bound), m_reader(reader), m_saver(saver)
    {
    }

protected:
    CWorkflowContext& m_context;
    CBoundProject& m_bound;
    CProjectReader& m_reader;
    CProjectSaver& m_saver;
};
