using System.Runtime.CompilerServices;
using System.Threading;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>
    /// Counts the calls from Python that may change what the managed objects hold: every setter,
    /// every method but those that only read (the generator tells them by their names), every change
    /// of a list through its wrapper. A read (a getter, an item, a count, an iteration) counts
    /// nothing, so that code which compares two counts knows that nothing was set in between.
    /// </summary>
    internal static class Changes
    {
        private static long count;

        internal static long Count => Interlocked.Read(ref count);

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        internal static void Note() => Interlocked.Increment(ref count);
    }
}
