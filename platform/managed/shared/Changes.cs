using System;
using System.Linq;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Threading;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>
    /// The calls from Python that may change what the managed objects hold: every constructor,
    /// setter and item store, every change of a list through its wrapper, and every method but those
    /// its description declares as reading. Each such call runs between <see cref="Begin"/> and
    /// <see cref="End"/>, and is counted once it is over; a read (a getter, an item, a count, an
    /// iteration, a method declared as reading) counts nothing, so that code which compares two
    /// counts, while no change runs, knows that nothing was set in between, but for what the model
    /// was told of and took on itself: a plain setter of a scalar (see <see cref="Setter"/>) on an
    /// object that the model takes as where the change lands alone is not counted.
    /// </summary>
    internal static class Changes
    {
        private static long count;
        private static int running;

        /// <summary>How deep the thread is in changes, and whether the model left work for the end
        /// of the outermost (see <see cref="Closing"/>). (Reached once a call, by reference: each
        /// reach of a thread's static is a call into the runtime where a host loaded it.)</summary>
        [ThreadStatic] private static (int Depth, bool Left) thread;

        /// <summary>What the model does as the outermost change of a thread ends, where it said it
        /// left work for then (see <see cref="Leave"/>): what all the change's steps let go of is
        /// looked at once, whatever route each took.</summary>
        internal static volatile Action Closing = null;

        /// <summary>Whether the thread runs a change, whose end is the outermost's or comes before it.</summary>
        internal static bool Within => thread.Depth > 0;

        /// <summary>Tells that the model left work for the end of the thread's outermost change.</summary>
        internal static void Leave() => thread.Left = true;

        /// <summary>What is to be done before the next change begins (set by the model, which takes
        /// then the prints of the parts that reads made), or null.</summary>
        internal static volatile Action Before;

        /// <summary>What is done first with the object that a change is called on, before what is to
        /// be done before the change (set by the model, which takes a part made on read that a change
        /// is called on as changed), or null.</summary>
        internal static volatile Action<object> Entering = null;

        /// <summary>What is done first with the object that a change is called on, where it may hold
        /// a list whose items the model counts (set by the model once a deck counts what it
        /// reaches: such a list is counted again as the outermost change ends), or null.</summary>
        internal static volatile Action<object> Listing = null;

        /// <summary>What is done with each object a change is called on (null: a change called on
        /// none) before anything else (set by the test build, which checks that the object can say
        /// where it lies, and counts the change for its deck), or null.</summary>
        internal static volatile Action<object> Called = null;

        /// <summary>What is done first with the object that a plain setter is called on (see
        /// <see cref="Setter"/>), set by the model: true where the model takes the change as
        /// landing in the object alone, and has marked as changed what it knows to hold the object;
        /// the change is then neither counted nor preceded by <see cref="Before"/>. Null: every
        /// such change is counted.</summary>
        internal static volatile Func<object, bool> Setting = null;

        /// <summary>What is done once such a setter has run (set by the model's audit in a test,
        /// which checks that it changed no part it did not mark), or null.</summary>
        internal static volatile Action Landed = null;

        /// <summary>What a change called on an object (the first argument) takes for a model object
        /// given to it (set by the model, which brings or refuses an object of another deck), or
        /// null: the object as given.</summary>
        internal static volatile Func<object, object, string, object> Admitting = null;

        /// <summary>What a change of the list or collection takes for the item given (see
        /// <see cref="Admitting"/>); an item of a value type names no object and is taken as it is.</summary>
        internal static T Admitted<T>(object target, T value, string name) =>
            !typeof(T).IsValueType && value != null && Admitting is { } admit ? (T)admit(target, value, name) : value;

        /// <summary>What is done once a change of a list or collection has stored an item it
        /// admitted (set by the model, which makes an object made on its own a part of what took
        /// it), or null. Not called where the change raised, so that such a change hands nothing
        /// over.</summary>
        internal static volatile Action<object, object> Storing = null;

        /// <summary>Tells the model that the change stored the item in the target (see <see cref="Storing"/>).</summary>
        internal static void Stored<T>(object target, T item)
        {
            if (!typeof(T).IsValueType && item != null) Storing?.Invoke(target, item);
        }

        internal static long Count => Interlocked.Read(ref count);

        /// <summary>The count of the changes that landed in their object alone.</summary>
        private static long landedAlone;

        /// <summary>The count of every change once it is over, those that landed in their object alone
        /// included: what a read worked out of many objects holds while it is the same, and no change
        /// runs. (Each count only grows, so the sum moves with either.)</summary>
        internal static long Edits => Interlocked.Read(ref count) + Interlocked.Read(ref landedAlone);

        /// <summary>Whether a change is running (on any thread: a change may call Python, which may
        /// read from another).</summary>
        internal static bool Running => Volatile.Read(ref running) > 0;

        /// <summary>Begins a change (which never fails: what is to be done before it fails on
        /// nothing it meets).</summary>
        internal static void Begin() => Begin(null);

        /// <summary>Begins a change called on the object (null: on none).</summary>
        internal static void Begin(object target)
        {
            thread.Depth++;
            Interlocked.Increment(ref running);
            Called?.Invoke(target);
            Entered(target);
        }

        private static void Entered(object target)
        {
            Listing?.Invoke(target);
            Entering?.Invoke(target);
            if (Before != null) Interlocked.Exchange(ref Before, null)?.Invoke();
        }

        /// <summary>Begins the change of a setter of a scalar called on the object: whether the
        /// model took it as landing in the object alone (see <see cref="Setting"/>), which
        /// <see cref="End(bool)"/> is then given.</summary>
        internal static bool Begin(object target, Setter setter)
        {
            thread.Depth++;
            Interlocked.Increment(ref running);
            Called?.Invoke(target);
            if (target != null && Setting is { } setting && setter.PlainOn(target) && setting(target)) return true;
            Entered(target);
            return false;
        }

        /// <summary>Ends the change of a setter of a scalar: counted unless the model took it as
        /// landing in its object alone.</summary>
        internal static void End(bool alone)
        {
            try
            {
                Closed();
            }
            finally
            {
                if (alone)
                {
                    Landed?.Invoke();
                    Interlocked.Increment(ref landedAlone);
                }
                else
                    Interlocked.Increment(ref count);
                Interlocked.Decrement(ref running);
            }
        }

        /// <summary>Ends a change: counted before it stops running, so that no reader sees the old
        /// count with no change running.</summary>
        internal static void End()
        {
            try
            {
                Closed();
            }
            finally
            {
                Interlocked.Increment(ref count);
                Interlocked.Decrement(ref running);
            }
        }

        /// <summary>One change of the thread ended: the outermost does what the model left for it.</summary>
        private static void Closed()
        {
            ref var own = ref thread;
            if (--own.Depth > 0 || !own.Left) return;
            own.Left = false;
            Closing?.Invoke();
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

    /// <summary>
    /// On a property's set accessor that does more than an automatic property's but changes only
    /// fields of its own object, storing there values or objects it makes itself (a shape's
    /// position, which gives it a new frame): such a setter is as plain as an automatic one (see
    /// <see cref="Setter"/>). A declaration that a test checks, setting every such property.
    /// </summary>
    [AttributeUsage(AttributeTargets.Method)]
    internal sealed class LandsAloneAttribute : Attribute { }

    /// <summary>
    /// A property setter of the calls from Python whose value is a scalar (text, a number, a flag,
    /// a value of an enumeration, a colour, point, size, rectangle or font style): plain on an
    /// object where the setter that the call runs for the object's class is an automatic
    /// property's, compiled to store the value in one field of the object and to do nothing else
    /// (or one declared [LandsAlone]), and not one that a subclass may override. A setter of a scalar names no object that was there before, so a plain one makes
    /// nothing name anything; what it changes is its object's own fields. The verdict is kept for
    /// each class met (a call site meets a few, over and over).
    /// </summary>
    internal sealed class Setter
    {
        private readonly Type declared;
        private readonly string name;
        private Verdict known;

        /// <summary>The verdicts for the classes met, the latest first.</summary>
        private sealed class Verdict
        {
            internal readonly Type Type;
            internal readonly bool IsPlain;
            internal readonly Verdict Next;

            internal Verdict(Type type, bool plain, Verdict next) => (Type, IsPlain, Next) = (type, plain, next);
        }

        /// <param name="declared">The model type the call site sets the property through.</param>
        /// <param name="name">The property's name.</param>
        internal Setter(Type declared, string name) => (this.declared, this.name) = (declared, name);

        internal bool PlainOn(object target)
        {
            Type type = target.GetType();
            var first = Volatile.Read(ref known);
            for (var verdict = first; verdict != null; verdict = verdict.Next)
                if (verdict.Type == type) return verdict.IsPlain;
            bool plain;
            try
            {
                plain = Run(type) is { } method && !method.IsAbstract && (!method.IsVirtual || method.IsFinal) &&
                        (method.IsDefined(typeof(CompilerGeneratedAttribute), false) || method.IsDefined(typeof(LandsAloneAttribute), false));
            }
            catch (Exception e) when (e is AmbiguousMatchException or ArgumentException)
            {
                plain = false;
            }
            // Another thread may have added a class meanwhile; a verdict lost to it is found again.
            Interlocked.CompareExchange(ref known, new Verdict(type, plain, first), first);
            return plain;
        }

        private const BindingFlags Members = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic;

        /// <summary>The setter that a call through the declared type runs on an object of the class,
        /// or null where it cannot be told.</summary>
        private MethodInfo Run(Type type)
        {
            if (!declared.IsInterface) return declared.GetProperty(name, Members)?.SetMethod;
            foreach (Type face in new[] { declared }.Concat(declared.GetInterfaces()))
            {
                MethodInfo set = face.GetProperty(name, Members | BindingFlags.DeclaredOnly)?.SetMethod;
                if (set == null) continue;
                InterfaceMapping map = type.GetInterfaceMap(face);
                int at = Array.IndexOf(map.InterfaceMethods, set);
                return at < 0 ? null : map.TargetMethods[at];
            }
            return null;
        }
    }
}
