# The client's endpoint groups and hub contracts, one source per group.
list(APPEND QUORVANE_API_ACCEPTOR_API_SOURCES
  APIs/AgentAPI.cpp
  APIs/AgentDashboardAPI.cpp
  APIs/AgentHubAPI.cpp
  APIs/AgentHubClientAPI.cpp
  APIs/AgentMeetingHubAPI.cpp
  APIs/AgentMeetingHubClientAPI.cpp
  APIs/BugRecordingsAPI.cpp
  APIs/CoBrowseAPI.cpp
  APIs/CoBrowseAgentAPI.cpp
  APIs/CoBrowseWindowAPI.cpp
  APIs/CoBrowseWindowHubAPI.cpp
  APIs/CoBrowseWindowHubClientAPI.cpp
  APIs/CoBrowseWindowLobbyAPI.cpp
  APIs/CoBrowseWindowLobbyHubClientAPI.cpp
  APIs/CustomerAPI.cpp
  APIs/CustomerHubAPI.cpp
  APIs/CustomerHubClientAPI.cpp
  APIs/CustomerMeetingWindowHubClientAPI.cpp
  APIs/DashboardAgentHubClientAPI.cpp
  APIs/SuperAdminAPI.cpp
  APIs/VisitorAPI.cpp
)
