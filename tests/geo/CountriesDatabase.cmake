# The Countries tests open the shipped countries database.
if(TARGET test_geo)
  add_dependencies(test_geo geo_countries_db)
  target_compile_definitions(test_geo PRIVATE GEO_COUNTRIES_DB="${GEO_COUNTRIES_DB}")
endif()
