#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/Node.h"
#include "platform/ecs/NodeListBase.h"
#include "platform/ecs/Signal.h"

namespace platform::ecs {

// The nodes of one node type, one per matching entity, in the order their entities matched.
// Made and fed by the engine, shared by every system that asks for the type.
// A walk (range-for) reaches nodes appended while it runs and skips nodes removed while it
// runs. A removed node leaves a hole; the holes are closed together, outside any walk, once
// they are as many as the nodes, so that removing every node costs time in proportion to
// their number wherever they stand.
template <NodeType N>
class NodeList final : public NodeListBase {
public:
    using NodePtr = std::shared_ptr<N>;

    struct End {};
    class Iterator {
    public:
        explicit Iterator(NodeList& list) : list_(&list), index_(list.first_) {
            ++list_->walks_;
            skipHoles();
        }
        Iterator(const Iterator& other) : list_(other.list_), index_(other.index_) { ++list_->walks_; }
        Iterator& operator=(const Iterator& other) {
            Iterator copy(other);
            std::swap(list_, copy.list_);
            std::swap(index_, copy.index_);
            return *this;
        }
        ~Iterator() { list_->endWalk(); }

        // By value: an append during the walk may move the slots.
        NodePtr operator*() const { return list_->slots_[index_]; }
        Iterator& operator++() {
            ++index_;
            skipHoles();
            return *this;
        }
        bool operator==(End) const { return index_ >= list_->slots_.size(); }

    private:
        void skipHoles() {
            while (index_ < list_->slots_.size() && !list_->slots_[index_]) ++index_;
        }
        NodeList* list_;
        std::size_t index_ = 0;
    };

    NodeList() = default;
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;

    Iterator begin() { return Iterator(*this); }
    End end() { return {}; }

    // The first node, or nullptr.
    NodePtr head() const {
        while (first_ < slots_.size() && !slots_[first_]) ++first_;
        return first_ < slots_.size() ? slots_[first_] : nullptr;
    }
    // The node of that entity, or nullptr.
    NodePtr nodeOf(const Entity& entity) const {
        const auto it = index_.find(&entity);
        return it == index_.end() ? nullptr : slots_[it->second - base_];
    }
    std::size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }

    Signal<NodePtr> nodeAdded;
    Signal<NodePtr> nodeRemoved;

private:
    void entityAdded(const std::shared_ptr<Entity>& entity) override {
        if (!index_.contains(entity.get()) && NodeTraits<N>::matches(*entity)) append(entity);
    }
    void entityRemoved(const Entity& entity) override { erase(entity); }
    void componentAdded(const std::shared_ptr<Entity>& entity, const ClassInfo& cls) override {
        if (NodeTraits<N>::uses(cls)) entityAdded(entity);
    }
    // Also called for a component replaced in place: the old node goes, a new one follows.
    void componentRemoved(const Entity& entity, const ClassInfo& cls) override {
        if (NodeTraits<N>::uses(cls)) erase(entity);
    }
    void removeAll() override {
        const Iterator walk(*this);  // holes stay until every node has been reported
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i]) erase(*slots_[i]->entity);
    }

    void append(const std::shared_ptr<Entity>& entity) {
        NodePtr node = NodeTraits<N>::make(entity);
        index_.emplace(entity.get(), base_ + slots_.size());
        slots_.push_back(node);
        nodeAdded.dispatch(std::move(node));
    }

    void erase(const Entity& entity) {
        const auto it = index_.find(&entity);
        if (it == index_.end()) return;
        NodePtr node = std::move(slots_[it->second - base_]);
        index_.erase(it);
        ++holes_;
        if (walks_ == 0) compactIfHollow();
        nodeRemoved.dispatch(std::move(node));
    }

    void endWalk() {
        if (--walks_ == 0) compactIfHollow();
    }

    void compactIfHollow() {
        if (holes_ == 0 || holes_ < index_.size()) return;
        head();
        if (holes_ == first_) {
            // Only holes before the first node: the slots move without renumbering anyone.
            slots_.erase(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(first_));
            base_ += first_;
        } else {
            std::erase(slots_, nullptr);
            base_ = 0;
            for (std::size_t i = 0; i < slots_.size(); ++i) index_[slots_[i]->entity.get()] = i;
        }
        holes_ = 0;
        first_ = 0;
    }

    std::vector<NodePtr> slots_;  // nullptr: a removed node
    EntityIndex index_;           // base_ + the node's slot
    std::size_t base_ = 0;
    int walks_ = 0;
    std::size_t holes_ = 0;
    mutable std::size_t first_ = 0;  // no node stands before this slot
};

}  // namespace platform::ecs
