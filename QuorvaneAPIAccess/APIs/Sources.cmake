# The client's endpoint groups, one source per group.
list(APPEND QUORVANE_API_ACCESS_API_SOURCES
  APIs/AgentAPI.cpp
  APIs/CustomerAPI.cpp
  APIs/FlagAPI.cpp
  APIs/MetricAPI.cpp
  APIs/OrganisationAPI.cpp
  APIs/SuperAdminAPI.cpp
  APIs/UiAPI.cpp
)
