using System;
using System.Threading;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>
    /// The calls from Python that may change what the managed objects hold: every constructor,
    /// setter and item store, every change of a list through its wrapper, and every method but those
    /// its description declares as reading. Each such call runs between <see cref="Begin"/> and
    /// <see cref="End"/>, and is counted once it is over; a read (a getter, an item, a count, an
    /// iteration, a method declared as reading) counts nothing, so that code which compares two
    /// counts, while no change runs, knows that nothing was set in between.
    /// </summary>
    internal static class Changes
    {
        private static long count;
        private static int running;

        /// <summary>What is to be done before the next change begins (set by the model, which takes
        /// then the prints of the parts that reads made), or null.</summary>
        internal static volatile Action Before;

        /// <summary>What is done first with the object that a change is called on, before what is to
        /// be done before the change (set by the model, which takes a part made on read that a change
        /// is called on as changed), or null.</summary>
        internal static volatile Action<object> Entering = null;

        internal static long Count => Interlocked.Read(ref count);

        /// <summary>Whether a change is running (on any thread: a change may call Python, which may
        /// read from another).</summary>
        internal static bool Running => Volatile.Read(ref running) > 0;

        /// <summary>Begins a change (which never fails: what is to be done before it fails on
        /// nothing it meets).</summary>
        internal static void Begin() => Begin(null);

        /// <summary>Begins a change called on the object (null: on none).</summary>
        internal static void Begin(object target)
        {
            Interlocked.Increment(ref running);
            Entering?.Invoke(target);
            if (Before != null) Interlocked.Exchange(ref Before, null)?.Invoke();
        }

        /// <summary>Ends a change: counted before it stops running, so that no reader sees the old
        /// count with no change running.</summary>
        internal static void End()
        {
            Interlocked.Increment(ref count);
            Interlocked.Decrement(ref running);
        }

        /// <summary>A change that model code makes itself, whatever call it runs in (a read may
        /// build a deck to answer from): `using var change = Changes.Scope();`.</summary>
        internal static Ended Scope()
        {
            Begin();
            return default;
        }

        internal readonly struct Ended : IDisposable
        {
            public void Dispose() => End();
        }
    }
}
