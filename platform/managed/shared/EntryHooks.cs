using System;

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
