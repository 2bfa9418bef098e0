// Linked into every program of a sanitized build. The sanitizers' runtime calls these functions by
// their reserved names.

// The JVM handles segmentation faults of its own, and the leak check crashes when it follows
// the thread-local data of a library that was loaded at run time.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:intercept_tls_get_addr=0:print_suppressions=0";
}

// What the JVM and its jar reader point to from memory that the leak check cannot see. Naming the
// allocators, not the JVM's library, keeps native methods that Java calls under watch.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:os::malloc\n"
           "leak:Java_java_util_zip_Inflater_init\n"
           "leak:libz.so\n";
}
