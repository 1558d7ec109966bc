using System;
using System.Runtime.CompilerServices;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>
    /// What the entries tell about their calls, for whoever listens. The production build never
    /// sets the hooks: a null hook costs an entry one static field test, and its text is not even
    /// built. The test build installs the call record here.
    /// </summary>
    internal static class EntryHooks
    {
#pragma warning disable CS0649 // Only the test build assigns them.
        /// <summary>Told the name of each exchange service the native module calls (the registrations, the start, the argument release).</summary>
        internal static Action<string> Exchange;

        /// <summary>Told the text of each call of a recording entry: "Class.Entry(arguments)" for the generated ones.</summary>
        internal static Action<string> Called;
#pragma warning restore CS0649

        // What a generated entry tells the call hook: "Class.Entry(arguments)", each argument as its
        // short text. Generic and inlined, so that an entry pays one static field test and an argument
        // is boxed only when a hook listens.
        [MethodImpl(MethodImplOptions.AggressiveInlining)] internal static void Record(string entry) { if (Called != null) Tell(entry); }
        [MethodImpl(MethodImplOptions.AggressiveInlining)] internal static void Record<A>(string entry, A a) { if (Called != null) Tell(entry, Summary(a)); }
        [MethodImpl(MethodImplOptions.AggressiveInlining)] internal static void Record<A, B>(string entry, A a, B b) { if (Called != null) Tell(entry, Summary(a), Summary(b)); }
        [MethodImpl(MethodImplOptions.AggressiveInlining)] internal static void Record<A, B, C>(string entry, A a, B b, C c) { if (Called != null) Tell(entry, Summary(a), Summary(b), Summary(c)); }
        [MethodImpl(MethodImplOptions.AggressiveInlining)] internal static void Record<A, B, C, D>(string entry, A a, B b, C c, D d) { if (Called != null) Tell(entry, Summary(a), Summary(b), Summary(c), Summary(d)); }
        [MethodImpl(MethodImplOptions.AggressiveInlining)] internal static void Record<A, B, C, D, E>(string entry, A a, B b, C c, D d, E e) { if (Called != null) Tell(entry, Summary(a), Summary(b), Summary(c), Summary(d), Summary(e)); }
        [MethodImpl(MethodImplOptions.AggressiveInlining)] internal static void Record<A, B, C, D, E, F>(string entry, A a, B b, C c, D d, E e, F f) { if (Called != null) Tell(entry, Summary(a), Summary(b), Summary(c), Summary(d), Summary(e), Summary(f)); }
        [MethodImpl(MethodImplOptions.AggressiveInlining)] internal static void Record<A, B, C, D, E, F, G>(string entry, A a, B b, C c, D d, E e, F f, G g) { if (Called != null) Tell(entry, Summary(a), Summary(b), Summary(c), Summary(d), Summary(e), Summary(f), Summary(g)); }
        [MethodImpl(MethodImplOptions.AggressiveInlining)] internal static void Record<A, B, C, D, E, F, G, H>(string entry, A a, B b, C c, D d, E e, F f, G g, H h) { if (Called != null) Tell(entry, Summary(a), Summary(b), Summary(c), Summary(d), Summary(e), Summary(f), Summary(g), Summary(h)); }
        [MethodImpl(MethodImplOptions.AggressiveInlining)] internal static void Record<A, B, C, D, E, F, G, H, I>(string entry, A a, B b, C c, D d, E e, F f, G g, H h, I i) { if (Called != null) Tell(entry, Summary(a), Summary(b), Summary(c), Summary(d), Summary(e), Summary(f), Summary(g), Summary(h), Summary(i)); }

        private static void Tell(string entry, params string[] arguments) => Called(entry + "(" + string.Join(", ", arguments) + ")");

        /// <summary>A short text of an argument.</summary>
        internal static string Summary(object value) => value switch
        {
            null => "null",
            string text => "'" + text + "'",
            byte[] bytes => $"byte[{bytes.Length}]",
            Enum member => member.GetType().Name + "." + member,
            bool or int or long => value.ToString(),
            _ => value.GetType().Name,
        };
    }
}
