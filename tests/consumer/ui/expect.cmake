# What building the parent's "all" may link, and the packages our build must
# not look for.
set(EXPECT_LINKED consumer libostrilo_app.a libplatform_ui.a libnumberconvert.a libplatform_core.a)
set(EXPECT_NOT_SEARCHED GTest)
