#include "Project/ProjectWorkflow.h"

CProjectWorkflow::CProjectWorkflow(IProjectCanvas& canvas, IWorkflowDialogs& dialogs, CFrameSharedValues& shared,
                                   std::filesystem::path dataBasePath, IWorkflowHost* host, IShellLog* log)
    : m_context(canvas, dialogs, shared, std::move(dataBasePath), host, log), m_bound(m_context), m_reader(m_context),
      m_saver(m_context, m_bound, m_reader), m_opener(m_context, m_bound, m_reader, m_saver),
      m_creator(m_context, m_bound, m_reader, m_saver)
{
}
