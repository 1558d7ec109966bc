using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using System.Threading;
using Zelkor.WrpGen.Interop;
using static Zelkor.Zeduva.Persistence;
using Sets = (System.Collections.Generic.HashSet<object> Clips, System.Collections.Generic.List<(object, object)> Holders);

namespace Zelkor.Zeduva
{
    /// <summary>
    /// Which images, videos and audio clips of a presentation something in it uses, and the clips
    /// that leave their collection once the last thing using them goes. A clip is used by whatever a
    /// save of the deck writes that holds it, but the deck's collections of clips themselves: a
    /// frame, a fill's picture (a shape's, a bullet's, a background's), a zoom's image, a
    /// hyperlink's, a transition's or an effect's sound. What is removed or replaced is looked into
    /// for the clips it used (a walk of what went, nothing more); each such clip asks the objects
    /// given it whether one still uses it (see <see cref="users"/>), and a clip that none is left of
    /// leaves its collection. A clip that nothing went from (one added to a collection and never
    /// used) stays as it was added, so no mark of having been used is kept: a clip is let go only
    /// when a user of it goes.
    /// </summary>
    internal static class MediaUses
    {
        /// <summary>How deep the calls are that gather the clips let go and look at them once, as
        /// they end (see <see cref="Gather"/>), and those gathered so far.</summary>
        [ThreadStatic] private static int gathering;
        [ThreadStatic] private static List<object> gathered;

        /// <summary>Begins a gathering: the clips let go until the outermost ends (see
        /// <see cref="EndGathering"/>, called in a finally) are looked at once, as it ends, so that a
        /// removal of many things walks the deck once, not once for each. A change (a call from
        /// Python, see <see cref="Changes"/>) is a gathering of its own: what any of its steps let
        /// go of is looked at as the outermost change of the thread ends, so that a route that
        /// takes a thing out and puts it back (or elsewhere in the deck) loses none of its clips,
        /// whether it gathers or not.</summary>
        internal static void Gather() => gathering++;

        internal static void EndGathering()
        {
            if (--gathering > 0) return;
            Gathered();
        }

        /// <summary>Looks at the clips gathered, once no gathering and no change is left to end.
        /// (The list is kept for the next gathering; a look on the way gathers in one of its own.)</summary>
        private static void Gathered()
        {
            var clips = gathered;
            if (clips is not { Count: > 0 } || gathering > 0) return;
            if (Changes.Within)
            {
                Changes.Leave();
                return;
            }
            gathered = null;
            LetGo(clips);
            clips.Clear();
            gathered ??= clips;
        }

        /// <summary>Has the outermost change of a thread look at what its steps let go of.</summary>
        [System.Runtime.CompilerServices.ModuleInitializer]
        internal static void Closing() => Changes.Closing = Gathered;

        internal static bool IsClip(object value) => value is PPImage or Audio or Video;

        /// <summary>Whether what left a collection may have used a clip (a clip itself uses none).</summary>
        internal static bool MayLeave(object gone) => gone != null && !IsClip(gone) && MayHaveUsed(gone);

        /// <summary>The collection that holds the clip, or null.</summary>
        private static IList CollectionOf(object clip) => clip switch
        {
            PPImage image => image.Owner,
            Audio audio => audio.Owner,
            Video video => video.Owner,
            _ => null,
        };

        private static IPresentation PresentationOf(IList collection) => collection switch
        {
            ImageCollection images => images.Presentation,
            AudioCollection audios => audios.Presentation,
            VideoCollection videos => videos.Presentation,
            _ => null,
        };

        /// <summary>What follows from the objects leaving the deck (shapes taken off their page, a
        /// slide, layout or master removed, effects out of their sequence, paragraphs out of their
        /// text): each clip they used leaves its collection unless something left in the deck uses
        /// it. A deck that holds no clip (or none given) is not looked into.</summary>
        internal static void Left(IPresentation deck, IEnumerable gone)
        {
            if (gone == null || !HoldsClips(deck)) return;
            Sets walked = default;
            FieldWalk walk = default;
            bool walking = false;
            List<object> known = null;
            foreach (object root in gone)
            {
                if (root == null || !MayHaveUsed(root) || Stays(deck, root)) continue;
                if (Knows(root) is { } shape)
                {
                    known = KnownClips(shape, known);
                    continue;
                }
                if (!walking)
                {
                    walked = Take();
                    walk = FieldWalk.Begin();
                    walking = true;
                }
                // (One walk for all that went: what two of them hold is looked into once.)
                Walk(ref walk, root, null, walked.Clips, null, walked.Holders);
                Went(deck, root, walked.Holders);
                walked.Holders.Clear();
            }
            if (walking) walk.End();
            if (known != null) LetGo(known);
            if (walked.Clips == null) return;
            if (walked.Clips.Count > 0) LetGo(walked.Clips);
            Give(walked);
        }

        internal static void Left(IPresentation deck, object gone)
        {
            if (gone == null || !HoldsClips(deck) || !MayHaveUsed(gone) || Stays(deck, gone)) return;
            if (Knows(gone) is { } shape)
            {
                if (KnownClips(shape, null) is { } clips) LetGo(clips);
                return;
            }
            var walked = Take();
            Walk(gone, walked.Clips, walked.Holders);
            Went(deck, gone, walked.Holders);
            if (walked.Clips.Count > 0) LetGo(walked.Clips);
            Give(walked);
        }

        /// <summary>Whether what a change took from a holder is still its owner's, in the deck: a value
        /// that a second holder was given (a hyperlink two shapes hold, a transform two pictures'
        /// lists hold) and is given another for did not leave.</summary>
        private static bool Stays(IPresentation deck, object gone) =>
            gone is IPart { Owner: { } owner } && Owners.Holds(owner, gone) && Decks.Where(owner).In(deck);

        /// <summary>The sets a look at what left fills: the clips met and the holders of clips met.
        /// The thread keeps one for its next look (a look made on the way makes its own; sets grown
        /// large are not kept).</summary>
        [ThreadStatic] private static Sets kept;

        private static Sets Take()
        {
            var taken = kept;
            kept = default;
            return taken.Clips != null ? taken : (new HashSet<object>(ReferenceEqualityComparer.Instance), new List<(object, object)>());
        }

        private static void Give(Sets sets)
        {
            if (sets.Clips.Count > 256 || sets.Holders.Count > 256) return;
            sets.Clips.Clear();
            sets.Holders.Clear();
            kept = sets;
        }

        /// <summary>The holders of clips that went with what left the deck, which may still link up
        /// to what held them (a removed series to its chart, a replaced hyperlink to its run): each
        /// no longer uses its clip, unless what lies between it and what left is held by another
        /// holder in the deck too (a hyperlink two runs hold), until it is given a clip again or a
        /// deck takes it again (see <see cref="Noted(object, object)"/>).</summary>
        private static readonly System.Runtime.CompilerServices.ConditionalWeakTable<object, object> gone = new();

        /// <summary>Whether anything was ever given a clip: until then no change looks at the parts it
        /// replaces.</summary>
        private static volatile bool anyNoted;

        /// <summary>Whether any holder ever went: until then nothing taken in is looked at again.</summary>
        private static volatile bool anyGone;

        private static void Went(IPresentation deck, object root, List<(object Holder, object Clip)> named)
        {
            // What climbs to a shape taken off its page lies under it, so a look at its holders
            // drops them anyway (see Used): they need no mark. What the walk met under the shape
            // but climbs elsewhere (a table's cell, a chart's series, which tell their deck
            // themselves) is marked.
            bool off = root is IShape && Decks.Up(root) == null;
            foreach (var (holder, _) in named)
            {
                bool kept = false, under = false;
                object on = holder;
                for (int climbed = 0; on != null && !kept && !under && climbed < Decks.MaxClimb; climbed++, on = Decks.Up(on))
                {
                    kept = HeldAlso.Any && HeldAlso.Holder(on, out var place) != null && place.In(deck);
                    under = ReferenceEquals(on, root);
                }
                // A holder that the walk met through a value another holds too (a hyperlink of the
                // run that went, which a run left names as its owner) lies where its own holders
                // lie, not under what went.
                if (!under && !kept && HeldAlso.Any)
                    for (on = holder; on != null && !kept; on = Decks.Up(on))
                        kept = HeldAlso.HeldByOthers(on);
                // One that another holder of what lies between holds in the deck (a transform two
                // pictures' lists hold) lies there still.
                if (kept || under && off || !under && Decks.HeldIn(holder, deck)) continue;
                gone.AddOrUpdate(holder, null);
                anyGone = true;
            }
        }

        /// <summary>Once a change stored a value in the target: the paragraphs and runs it lies under may
        /// hold clips from now on. Where it is stored in a field of the target (a hyperlink or format
        /// taken from what left the deck, given again), the clips it names are used again, and those that
        /// left their collection with it come back. A value a change was only given (what a removal
        /// takes out) is not stored. `bare` tells a value made in Python that was given no clip (see
        /// Pristine), which holds none; `owned`, a value that nothing held until the target took it
        /// (one Python made), which the marks above it say nothing of.</summary>
        internal static void Taken(object target, object value, bool bare = false, bool owned = false)
        {
            // What a paragraph or run is given may hold a clip; a paragraph or run given keeps its own
            // mark, which a look at it asks. What came from elsewhere may hold objects that name
            // clips, which the shape it comes under was not told of (a clip itself is told by the
            // holder it is given to; a paragraph or run never given one holds none). A value that
            // holds none now and comes to hold one (a hyperlink of another run given its sound) tells
            // each of its holders then (see GivenUnder).
            if (!bare && target != null && value is not (null or string or ValueType))
            {
                bool elsewhere = !IsClip(value) && value is not (Paragraph { ClipsGiven: false } or Portion { ClipsGiven: false });
                if (value is not (Paragraph or Portion))
                {
                    if (IsClip(value) || !HoldsNone(value, owned)) GivenUnder(target, elsewhere);
                }
                else if (elsewhere) Unknown(target);
            }
            if (!anyGone || target == null || value == null || IsClip(value) || !ModelType(value.GetType()) || !InField(target, value))
                return;
            var clips = new HashSet<object>(ReferenceEqualityComparer.Instance);
            var named = new List<(object Holder, object Clip)>();
            Walk(value, clips, named);
            foreach (var (holder, clip) in named)
            {
                // A clip that left the deck with what went comes back with it.
                object back = Back(clip);
                if (!ReferenceEquals(back, clip))
                    foreach (var field in ClipFields(holder.GetType()))
                        if (ReferenceEquals(field.GetValue(holder), clip)) field.SetValue(holder, back);
                Noted(holder, back);
            }
        }

        /// <summary>Whether one of the target's own fields holds the value.</summary>
        private static bool InField(object target, object value)
        {
            Form form = Intake.Looked(target.GetType());
            if (form.Kind != Kind.Fields || form.LookedFields.Length == 0) return false;
            var held = new object[form.LookedFields.Length];
            form.LookedRead(target, held);
            foreach (object one in held)
                if (ReferenceEquals(one, value)) return true;
            return false;
        }

        /// <summary>After a hyperlink of a shape or text (the holder) was replaced or removed: the old
        /// link lies with a holder that still holds it (see <see cref="HeldAlso.Released"/>), and the
        /// sound it played is let go where nothing else in the deck plays it.</summary>
        internal static void Unlinked(IPresentation deck, object holder, IHyperlink was, IHyperlink now)
        {
            if (was == null || ReferenceEquals(was, now)) return;
            HeldAlso.Released(holder, was);
            if (was is Hyperlink { LinkedSound: not null }) Left(deck, was);
        }

        internal static bool HoldsClips(IPresentation deck) =>
            deck is Presentation own && (own.Images.Count > 0 || own.Videos.Count > 0 || own.Audios.Count > 0);

        /// <summary>What <see cref="Before"/> took of the object a change is about to be given
        /// another model object or none: the parts its fields held, for <see cref="After"/>; and how
        /// many threads hold such a record, so that a change of an object that holds no part asks no
        /// thread's own. (A clip a field names is stored, and the one it named let go, by
        /// <see cref="Store"/>.)</summary>
        [ThreadStatic] private static (object Target, object[] Parts) before;
        private static int recorded;

        /// <summary>Before a change gives the object a value: where it is another model object or
        /// none, the parts the object holds, for <see cref="After"/>. An object that holds no part
        /// while none was given a clip is not looked into.</summary>
        internal static void Before(object target, object value)
        {
            if (value is string or ValueType) return;
            Form form = Intake.Looked(target.GetType());
            object[] held = anyNoted && form.HoldsParts && form.HoldsPart(target) && (value == null || ModelType(value.GetType()))
                ? PartsHeldBy(target, form) : null;
            // A record of a change that raised before its After goes here.
            if (held != null) Record((target, held));
            else if (Volatile.Read(ref recorded) != 0) Record(default);
        }

        private static void Record((object Target, object[] Parts) now)
        {
            bool had = before.Target != null;
            before = now;
            if (had != (now.Target != null)) Interlocked.Add(ref recorded, had ? -1 : 1);
        }

        /// <summary>The parts that the object's fields hold (not what they link to), by field, or
        /// null where it holds none.</summary>
        private static object[] PartsHeldBy(object target, Form form)
        {
            var parts = new object[form.LookedFields.Length];
            form.LookedRead(target, parts);
            bool any = false;
            for (int i = 0; i < parts.Length; i++)
            {
                if (!form.LookedParts[i] || parts[i] is null or string or ValueType || IsClip(parts[i]) || !ModelType(parts[i].GetType()))
                    parts[i] = null;
                else
                    any = true;
            }
            return any ? parts : null;
        }

        /// <summary>Once the change stored what it was given: the clips of the parts the object held
        /// that it was given others for (a data point's format, a paragraph's end format) are let
        /// go, as of what left.</summary>
        internal static void After(object target)
        {
            if (Volatile.Read(ref recorded) == 0 || !ReferenceEquals(before.Target, target)) return;
            var parts = before.Parts;
            Record(default);
            Form form = Intake.Looked(target.GetType());
            var now = new object[parts.Length];
            form.LookedRead(target, now);
            List<object> replaced = null;
            for (int i = 0; i < parts.Length; i++)
                if (parts[i] != null && !ReferenceEquals(parts[i], now[i]))
                {
                    HeldAlso.Released(target, parts[i]);
                    (replaced ??= new()).Add(parts[i]);
                }
            if (replaced != null) Left(Decks.Of(target), replaced);
        }

        /// <summary>The saved fields of the type declared as an image, a video or an audio clip.</summary>
        private static FieldInfo[] ClipFields(Type type) => Intake.Looked(type).ClipFields;

        /// <summary>Each clip that nothing in its presentation uses any more leaves its collection;
        /// in a gathering, once the outermost ends. What uses a clip is asked of the objects that
        /// were given it (see <see cref="Noted(object, object)"/>), not looked for in the deck.</summary>
        private static void LetGo(object clip)
        {
            if (gathering > 0 || Changes.Within) Gathering().Add(clip);
            else LetGo(new[] { clip });
        }

        /// <summary>The clips gathered so far: what the end of the gathering, or of the thread's
        /// outermost change, is to look at.</summary>
        private static List<object> Gathering()
        {
            if (gathering == 0) Changes.Leave();
            return gathered ??= new List<object>();
        }

        private static void LetGo(IEnumerable<object> clips)
        {
            if (gathering > 0 || Changes.Within)
            {
                Gathering().AddRange(clips);
                return;
            }
            HashSet<object> done = null;
            object first = null;
            List<(IList, object)> going = null;
            foreach (object clip in clips)
            {
                if (CollectionOf(clip) is not { } collection || PresentationOf(collection) is not Presentation deck) continue;
                // (A set of those looked at only once there are two.)
                if (first == null) first = clip;
                else if (ReferenceEquals(first, clip) || !(done ??= new HashSet<object>(ReferenceEqualityComparer.Instance) { first }).Add(clip))
                    continue;
                bool used = Used(clip, deck);
                if (Decks.Faulted is { } faulted)
                {
                    Checked(clip, deck, used, faulted);
                    if (!used) shownAtSave.Remove(clip);
                }
                if (used) continue;
                (going ??= TakeLeaving()).Add((collection, clip));
            }
            if (going == null) return;
            Leave(going);
            going.Clear();
            leaving = going;
        }

        /// <summary>The list of clips leaving that the thread's last let-go left empty (one on the way
        /// makes its own).</summary>
        [ThreadStatic] private static List<(IList, object)> leaving;

        private static List<(IList, object)> TakeLeaving()
        {
            var list = leaving ?? new List<(IList, object)>();
            leaving = null;
            return list;
        }

        /// <summary>How many clips leave their collections one by one, each looked for from the ends;
        /// more leave in one pass of each collection (a clear of many frames, each with its own
        /// picture, would shift the collection once for each).</summary>
        private const int FewLeaving = 4;

        /// <summary>The clips leave their collections, each keeping the collection it left: a few
        /// looked for from the ends, many in one pass of each collection they leave.</summary>
        private static void Leave(List<(IList Collection, object Clip)> going)
        {
            if (going.Count <= FewLeaving)
                foreach (var (collection, clip) in going) TakeOut(collection, clip, null);
            else
            {
                var set = new HashSet<object>(ReferenceEqualityComparer.Instance);
                // (Of a kind of clip and a deck each: a few.)
                var collections = new List<IList>();
                foreach (var (collection, clip) in going)
                {
                    set.Add(clip);
                    if (!collections.Contains(collection)) collections.Add(collection);
                }
                foreach (IList collection in collections) TakeOut(collection, null, set);
            }
            foreach (var (collection, clip) in going)
                switch (clip)
                {
                    case PPImage image: image.LeftFrom = (ImageCollection)collection; break;
                    case Audio audio: audio.LeftFrom = (AudioCollection)collection; break;
                    case Video video: video.LeftFrom = (VideoCollection)collection; break;
                }
        }

        /// <summary>Takes the clip, or every clip of the set, out of the collection.</summary>
        private static void TakeOut(IList collection, object clip, HashSet<object> set)
        {
            switch (collection)
            {
                case ImageCollection images:
                    if (set == null) images.RemoveFromEnds((IPPImage)clip);
                    else images.RemoveEach(set);
                    break;
                case AudioCollection audios:
                    if (set == null) audios.RemoveFromEnds((IAudio)clip);
                    else audios.RemoveEach(set);
                    break;
                case VideoCollection videos:
                    if (set == null) videos.RemoveFromEnds((IVideo)clip);
                    else videos.RemoveEach(set);
                    break;
            }
        }

        /// <summary>
        /// The objects given each clip in a field of theirs (a picture, a frame, a zoom, a hyperlink,
        /// an effect, a transition), held weakly: whatever gives one a clip tells it here, a setter,
        /// a copy, a load or a deck's look into what it takes. One of them that still names the clip
        /// and lies in the clip's deck uses it. An object that no longer names it, that was collected,
        /// or that can never lie in the deck again as itself (what a deck removed, a shape taken off
        /// its page, what lies in another deck) is dropped as it is met; one that lies in no deck but
        /// may be taken into it again (a paragraph taken out, a run made in Python) is kept, as a deck
        /// that takes it tells its clips again anyway.
        /// The list is cleared of what names the clip no more each time it is full.
        /// </summary>
        private static readonly System.Runtime.CompilerServices.ConditionalWeakTable<object, List<WeakReference<object>>> users = new();

        /// <summary>Whether objects of the type name a clip in a field.</summary>
        internal static bool NamesClips(Type type) => ClipFields(type).Length > 0;

        /// <summary>The one store of a field that names a clip (a picture's image, a frame's clip, a
        /// sound): the holder is told as the clip's user, and the clip it named before is let go
        /// where nothing left in its deck uses it. A holder under what Python made on its own and
        /// keeps apart (a paragraph no deck holds, see <see cref="Pristine"/>) is not told: that
        /// object's mark lists the clip, and its holders are told once the mark goes, before any
        /// deck takes them. So the holders a clip asks are those that may lie in a deck, however
        /// many paragraphs Python keeps with it.</summary>
        internal static void Store<T>(object holder, ref T field, T clip) where T : class
        {
            T was = field;
            field = clip;
            if (clip != null && IsClip(clip))
            {
                // (One climb serves both: a holder under a shape lies under no marked object.)
                Shape above = ShapeAbove(holder, out object free);
                if (above != null || !Pristine.Lists(free, clip)) Noted(holder, clip, true, above);
                else
                {
                    anyNoted = true;
                    GivenUnder(holder);
                }
            }
            if (was != null && !ReferenceEquals(was, clip) && IsClip(was)) LetGo(was);
        }

        /// <summary>Tells each object under the root the clips it names (the root's mark, which
        /// listed them, went: see <see cref="Store"/>).</summary>
        internal static void Told(object root)
        {
            var clips = new HashSet<object>(ReferenceEqualityComparer.Instance);
            var named = new List<(object Holder, object Clip)>();
            Walk(root, clips, named);
            foreach (var (holder, clip) in named) Noted(holder, clip);
        }

        /// <summary>What the holder's fields declared as clips hold, read in one call into the
        /// first slots of the thread's buffer (a few: a holder names one clip or two), their count.
        /// The caller clears the slots it read.</summary>
        private static int ReadClips(object holder, out object[] read)
        {
            Form form = Intake.Looked(holder.GetType());
            int count = form.ClipFields.Length;
            read = clipsRead;
            if (count == 0) return 0;
            if (read == null || read.Length < count) clipsRead = read = new object[Math.Max(4, count)];
            form.ClipRead(holder, read);
            return count;
        }

        [ThreadStatic] private static object[] clipsRead;

        /// <summary>Tells that the holder names the clips its fields hold now.</summary>
        internal static void Noted(object holder)
        {
            Form form = Intake.Looked(holder.GetType());
            if (form.ClipFields.Length == 0) return;
            // (An array of its own: a note may clear a clip's list of holders, which reads theirs.)
            var read = new object[form.ClipFields.Length];
            form.ClipRead(holder, read);
            foreach (object clip in read)
                if (clip != null) Noted(holder, clip);
        }

        /// <summary>Tells that the holder names the clip in a field of its own (once it was stored).</summary>
        internal static void Noted(object holder, object clip) => Noted(holder, clip, false, null);

        /// <summary><see cref="Noted(object, object)"/>, given the shape the holder lies under where
        /// the caller `climbed` to it (see <see cref="ShapeAbove(object, out object)"/>).</summary>
        private static void Noted(object holder, object clip, bool climbed, Shape above)
        {
            if (holder == null || clip == null || !IsClip(clip)) return;
            if (anyGone) gone.Remove(holder);
            anyNoted = true;
            var holders = users.GetValue(clip, _ => new List<WeakReference<object>>(1));
            lock (holders)
            {
                if (holders.Count > 0 && holders[^1].TryGetTarget(out object last) && ReferenceEquals(last, holder)) return;
                holders.Add(new WeakReference<object>(holder));
                GivenUnder(holder);
                Recorded(holder, climbed ? above : ShapeAbove(holder));
                if (holders.Count < 8 || holders.Count < holders.Capacity) return;
                // Cleared of what was collected, names another clip now, or was told twice: a
                // holder given clips over and over keeps the list as long as what names the clip.
                var seen = new HashSet<object>(ReferenceEqualityComparer.Instance);
                holders.RemoveAll(entry => !entry.TryGetTarget(out object known) || !Names(known, clip) || !seen.Add(known));
                // Room for as many again, so that the next clearing comes after as many holders.
                if (holders.Count > holders.Capacity / 2) holders.Capacity *= 2;
            }
        }

        /// <summary>Tells the clips that each object of a loaded graph names.</summary>
        internal static void Loaded(List<object> objects)
        {
            Type last = null;
            bool names = false;
            foreach (object loaded in objects)
            {
                if (loaded.GetType() != last) names = NamesClips(last = loaded.GetType());
                if (names) Noted(loaded);
            }
        }

        /// <summary>Marks the paragraph and run the holder lies under as having been given a clip. No
        /// text holds a paragraph, a shape or a page, so the climb ends at the first of them; for what
        /// came from `elsewhere` it goes on to the shape, which no longer knows what under it names a
        /// clip (see <see cref="Recorded"/>). What the climb passes that other holders hold too (a
        /// hyperlink two runs hold) lies under each of them as well: each is marked as what came
        /// from elsewhere (a chain of values held by one another's holders is followed a few deep).</summary>
        internal static void GivenUnder(object holder, bool elsewhere = false) => GivenUnder(holder, elsewhere, 0);

        private const int MaxHoldersAsked = 8;

        private static void GivenUnder(object holder, bool elsewhere, int asked)
        {
            object at = holder;
            for (int climbed = 0; at != null && climbed < Decks.MaxClimb; climbed++)
            {
                if (asked < MaxHoldersAsked && HeldAlso.MayBeHeldByOthers(at))
                    foreach (object other in HeldAlso.HoldersOf(at))
                        GivenUnder(other, true, asked + 1);
                if (at is Paragraph paragraph)
                {
                    paragraph.ClipsGiven = true;
                    break;
                }
                if (at is Portion portion) portion.ClipsGiven = true;
                // (Classes, not interfaces: the model's shapes, pages and decks are of these.)
                else if (at is Shape or BaseSlide or Presentation) break;
                at = Decks.Up(at);
            }
            if (elsewhere) Unknown(at);
        }

        /// <summary>Whether the value, just stored, lies under a run or paragraph that no clip was ever
        /// given under (see <see cref="GivenUnder"/>), so that it holds none: a value of another run
        /// given again. A value that nothing held until the store gave it its owner (`owned`: one
        /// Python made, given its clips while no deck held it) climbs to the target it was just
        /// stored in, whose marks tell nothing of it: it is looked into.</summary>
        private static bool HoldsNone(object value, bool owned)
        {
            if (owned)
            {
                var clips = new HashSet<object>(ReferenceEqualityComparer.Instance);
                Walk(value, clips);
                return clips.Count == 0;
            }
            object at = Decks.Up(value);
            for (int climbed = 0; at != null && climbed < Decks.MaxClimb; climbed++, at = Decks.Up(at))
            {
                if (at is Portion portion) return !portion.ClipsGiven;
                if (at is Paragraph paragraph) return !paragraph.ClipsGiven;
                if (at is Shape or BaseSlide or Presentation) return false;
            }
            return false;
        }

        /// <summary>How many holders a shape knows before it is walked instead, as any other is.</summary>
        private const int KnownHolders = 16;

        /// <summary>The shape that the object lies under, first on its climb (or the object itself),
        /// or null where it lies under none.</summary>
        private static Shape ShapeAbove(object at) => ShapeAbove(at, out _);

        /// <summary>As above; where the object lies under no shape, `free` is the top of its climb
        /// when that is no page or deck (what lies in none), else null.</summary>
        private static Shape ShapeAbove(object at, out object free)
        {
            free = null;
            for (int climbed = 0; at != null && climbed < Decks.MaxClimb; climbed++)
            {
                if (at is Shape shape) return shape;
                if (at is BaseSlide or Presentation) return null;
                if (Decks.Up(at) is not { } up)
                {
                    free = at;
                    return null;
                }
                at = up;
            }
            return null;
        }

        /// <summary>Records the holder with the shape it lies under (`above`), where that shape knows
        /// what under it names a clip (see Shape.ClipsKnown): a shape given more than it keeps knows
        /// no more.</summary>
        private static void Recorded(object holder, Shape above)
        {
            if (above is not { ClipsKnown: true } shape) return;
            var known = shape.ClipHolders ??= new List<object>(1);
            foreach (object one in known)
                if (ReferenceEquals(one, holder)) return;
            if (known.Count < KnownHolders) known.Add(holder);
            else shape.ClipsKnown = false;
        }

        /// <summary>The shape the target lies under no longer knows what under it names a clip.</summary>
        internal static void Unknown(object target)
        {
            if (ShapeAbove(target) is { ClipsKnown: true } shape) shape.ClipsKnown = false;
        }

        /// <summary>The shape that went, where it knows what under it names a clip and was taken off
        /// its page (so that what lies under it climbs to it and no further); null for anything else.</summary>
        private static Shape Knows(object gone) => gone is Shape { ClipsKnown: true } shape && Decks.Up(shape) == null ? shape : null;

        /// <summary>The clips that the holders the shape knows name, of those that still lie under it
        /// and did not go, added to `clips` (made where it is null): what a walk of the shape would
        /// meet, which the test build checks.</summary>
        private static List<object> KnownClips(Shape shape, List<object> clips)
        {
            int from = clips?.Count ?? 0;
            if (shape.ClipHolders is { } holders)
                foreach (object holder in holders)
                {
                    if (anyGone && gone.TryGetValue(holder, out _) || !ReferenceEquals(ShapeAbove(holder), shape)) continue;
                    int count = ReadClips(holder, out object[] read);
                    for (int i = 0; i < count; i++)
                    {
                        if (read[i] is { } clip && IsClip(clip)) (clips ??= new List<object>()).Add(clip);
                        read[i] = null;
                    }
                }
            if (Decks.Faulted is { } faulted)
            {
                var walked = new HashSet<object>(ReferenceEqualityComparer.Instance);
                Walk(shape, walked);
                var told = new HashSet<object>(ReferenceEqualityComparer.Instance);
                for (int i = from; i < (clips?.Count ?? 0); i++) told.Add(clips[i]);
                if (!walked.SetEquals(told))
                    faulted($"A {shape.GetType().Name} that knows what under it names a clip told {told.Count} clips where its walk met {walked.Count}.");
            }
            return clips;
        }

        /// <summary>Whether what went may have used a clip: a paragraph or run that was never given
        /// one (see <see cref="GivenUnder"/>) did not; the test build checks that it holds none.</summary>
        private static bool MayHaveUsed(object gone)
        {
            bool may = gone switch
            {
                Paragraph paragraph => paragraph.ClipsGiven,
                Portion portion => portion.ClipsGiven,
                _ => true,
            };
            if (!may && Decks.Faulted is { } faulted)
            {
                var clips = new HashSet<object>(ReferenceEqualityComparer.Instance);
                Walk(gone, clips);
                if (clips.Count > 0) faulted($"A {gone.GetType().Name} that holds a clip was taken as never given one.");
            }
            return may;
        }

        /// <summary>Whether the holder names the clip in one of its fields.</summary>
        private static bool Names(object holder, object clip)
        {
            int count = ReadClips(holder, out object[] read);
            bool names = false;
            for (int i = 0; i < count; i++)
            {
                names |= ReferenceEquals(read[i], clip);
                read[i] = null;
            }
            return names;
        }

        /// <summary>Whether something that lies in the deck names the clip (see <see cref="Users"/>).
        /// The holders found lying in none are moved behind those not yet asked, and the one found
        /// in the deck to the front, so that the next ask meets it first: holders of no deck (a
        /// paragraph Python keeps) are asked again only once no holder is left in the deck.</summary>
        private static bool Used(object clip, Presentation deck)
        {
            if (!users.TryGetValue(clip, out var holders)) return false;
            lock (holders)
            {
                // (Those from `end` on were asked and lie in no deck.)
                int end = holders.Count;
                for (int i = 0; i < end;)
                {
                    bool drop;
                    if (!holders[i].TryGetTarget(out object holder) || !Names(holder, clip) || anyGone && gone.TryGetValue(holder, out _))
                        drop = true;
                    else
                    {
                        Place at;
                        try
                        {
                            at = Decks.Where(holder);
                        }
                        catch (InvalidOperationException)
                        {
                            // Holders that hold one another tell nothing.
                            i++;
                            continue;
                        }
                        if (at.In(deck))
                        {
                            if (i > 0) (holders[0], holders[i]) = (holders[i], holders[0]);
                            return true;
                        }
                        drop = at.Lie is Lie.Removed or Lie.Deck || Decks.Top(holder) is IShape;
                    }
                    end--;
                    if (!drop)
                    {
                        (holders[i], holders[end]) = (holders[end], holders[i]);
                        continue;
                    }
                    // The last asked takes the place of the one dropped, and the last holder its.
                    int last = holders.Count - 1;
                    holders[i] = holders[end];
                    holders[end] = holders[last];
                    holders.RemoveAt(last);
                }
            }
            return false;
        }

        /// <summary>The test build's check of a decision on a clip against a walk of the whole deck.</summary>
        private static void Checked(object clip, Presentation deck, bool used, Action<string> faulted)
        {
            bool found = UsedIn(deck, new HashSet<object>(ReferenceEqualityComparer.Instance) { clip }).Contains(clip);
            if (found == used) return;
            faulted(found
                ? $"A {clip.GetType().Name} that its deck still uses was taken as used by nothing in it."
                : $"A {clip.GetType().Name} that nothing in its deck uses was taken as used.");
        }

        /// <summary>The test build's check, as a deck is saved, both ways: each clip its deck uses is
        /// known to be used (a route that gives a clip and tells nothing would let it go with a user
        /// left), and a clip that something in the deck showed at an earlier save and nothing shows
        /// now has left its collection (a route that takes a user away and tells nothing keeps it).</summary>
        internal static void CheckKnown(Presentation deck)
        {
            if (Decks.Faulted is not { } faulted || !HoldsClips(deck) || !Decks.Due(deck, checkedAt)) return;
            var uses = UsedIn(deck);
            foreach (object clip in uses)
                if (CollectionOf(clip) is { } collection && ReferenceEquals(PresentationOf(collection), deck) && !Used(clip, deck))
                    faulted($"A {clip.GetType().Name} that its deck uses is not known to be used.");
            foreach (IList collection in new IList[] { (IList)deck.Images, (IList)deck.Videos, (IList)deck.Audios })
                foreach (object clip in collection)
                {
                    if (uses.Contains(clip)) shownAtSave.AddOrUpdate(clip, deck);
                    else if (shownAtSave.TryGetValue(clip, out var shown) && ReferenceEquals(shown, deck))
                        faulted($"A {clip.GetType().Name} that nothing in its deck shows any more stayed in its collection.");
                }
        }

        /// <summary>For the test build's check: each deck's count of changes at its last check.</summary>
        private static readonly System.Runtime.CompilerServices.ConditionalWeakTable<IPresentation, System.Runtime.CompilerServices.StrongBox<long>> checkedAt = new();

        /// <summary>For the test build's check: the deck in which a save found each clip shown, until
        /// the clip leaves its collection.</summary>
        private static readonly System.Runtime.CompilerServices.ConditionalWeakTable<object, Presentation> shownAtSave = new();

        /// <summary>The collection the clip left when its last user went (kept by the clip itself): a
        /// copy of a user that went (a removed shape cloned back) brings the clip again.</summary>
        private static IList LeftFrom(object clip) => clip switch
        {
            PPImage image => image.LeftFrom,
            Audio audio => audio.LeftFrom,
            Video video => video.LeftFrom,
            _ => null,
        };

        /// <summary>Whether the clip left a collection other than the one given with its last user
        /// there: given to this one, it is a clip of its own with the same data, so that its deck
        /// can still take it back as itself.</summary>
        internal static bool LeftAnother(object clip, IList collection) =>
            clip is IHeldItem { TakenOut: true } && LeftFrom(clip) is { } from && !ReferenceEquals(from, collection);

        /// <summary>What a copy within a presentation holds for a clip that left it with its last
        /// user: the deck's item of the same data, the clip itself put back where none is; any other
        /// clip as it is.</summary>
        internal static object Back(object clip)
        {
            if (clip is not IHeldItem { TakenOut: true } || LeftFrom(clip) is not { } collection) return clip;
            return PutBack(clip, collection);
        }

        /// <summary>What the deck takes for a clip given to it that left its collection with its last
        /// user (see <see cref="Back"/>), or null for a clip that never was the deck's.</summary>
        internal static object Back(object clip, IPresentation into)
        {
            if (clip is not IHeldItem { TakenOut: true } || LeftFrom(clip) is not { } collection ||
                !ReferenceEquals(PresentationOf(collection), into))
                return null;
            return PutBack(clip, collection);
        }

        private static object PutBack(object clip, IList collection) => collection switch
        {
            ImageCollection images => images.AddImage((IPPImage)clip),
            AudioCollection audios => audios.AddAudio((IAudio)clip),
            VideoCollection videos => videos.AddVideo((IVideo)clip),
            _ => clip,
        };

        /// <summary>Takes every clip that nothing in the deck uses out of its collection (the copy
        /// that a save of some slides writes holds only the clips those slides and the pages they
        /// follow use).</summary>
        internal static void KeepUsed(Presentation deck)
        {
            var uses = UsedIn(deck);
            foreach (IList collection in new IList[] { (IList)deck.Images, (IList)deck.Videos, (IList)deck.Audios })
                for (int i = collection.Count - 1; i >= 0; --i)
                    if (!uses.Contains(collection[i])) collection.RemoveAt(i);
        }

        /// <summary>The clips that what the deck holds uses.</summary>
        private static HashSet<object> UsedIn(Presentation deck, HashSet<object> asked = null)
        {
            var clips = new HashSet<object>(ReferenceEqualityComparer.Instance);
            var walk = FieldWalk.Begin();
            Walk(ref walk, deck, deck, clips, asked);
            walk.End();
            return clips;
        }

        /// <summary>
        /// A walk over the fields a save writes, from the root through what it holds, that puts the
        /// clips it meets in `clips`: a link is not followed (what it leads to lies elsewhere and is
        /// met where it lies), but one to a clip is a use of it, as a clip met anywhere is. A walk of a
        /// whole deck (`deck` given) starts at its notes and handout masters too. The deck's own
        /// collections of clips are passed by. With `asked`, the walk ends once each clip asked of
        /// is met; with `named`, it adds each object that names a clip in a field, with the clip.
        /// </summary>
        private static void Walk(ref FieldWalk walk, object root, Presentation deck, HashSet<object> clips, HashSet<object> asked = null,
                                 List<(object, object)> named = null)
        {
            var uses = new Uses
            {
                Clips = clips, Asked = asked, Unmet = asked?.Count ?? -1, Holders = named,
                Images = deck?.Images, Videos = deck?.Videos, Audios = deck?.Audios,
            };
            uses.From(ref walk, root);
            if (deck != null)
            {
                // The notes and handout masters lie in the deck by their managers' links, which a
                // save follows to them.
                uses.From(ref walk, deck.MasterNotesSlideManager.MasterNotesSlide);
                uses.From(ref walk, deck.MasterHandoutSlideManager.MasterHandoutSlide);
            }
            walk.Run(ref uses);
        }

        /// <summary>A walk of one root, as above, in a walk of its own.</summary>
        private static void Walk(object root, HashSet<object> clips, List<(object, object)> named = null)
        {
            var walk = FieldWalk.Begin();
            Walk(ref walk, root, null, clips, null, named);
            walk.End();
        }

        /// <summary>What a walk for the clips used makes of each value it meets (see above).</summary>
        private ref struct Uses : FieldWalk.IVisitor
        {
            internal HashSet<object> Clips, Asked;
            internal int Unmet;
            internal List<(object, object)> Holders;
            internal object Images, Videos, Audios;

            public bool Done => Unmet == 0;

            public bool Met(ref FieldWalk walk, object holder, Form form, int index, object value, bool link, object owner)
            {
                if (IsClip(value))
                {
                    if (Holders != null && form.Kind == Kind.Fields) Holders.Add((holder, value));
                    Used(value);
                    return false;
                }
                return !link && !ReferenceEquals(value, Images) && !ReferenceEquals(value, Videos) && !ReferenceEquals(value, Audios);
            }

            internal void From(ref FieldWalk walk, object root)
            {
                if (IsClip(root)) Used(root);
                else walk.Push(root, null);
            }

            private void Used(object clip)
            {
                if (Clips.Add(clip) && Asked != null && Asked.Contains(clip)) Unmet--;
            }
        }
    }
}
